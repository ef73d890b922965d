// bench_discharge_sheet [FOLDER]: the discharge instruction sheet's patient list and its save with thirty
// medicines, on a 100,000-visit hospital, against raw SQLite.
//
// Fills an embedded hospital with the hospital filler (in FOLDER, a temporary folder by default; a file
// already there is used as it is), then makes 300 visits due for instructions: 200 still in the ER with
// their final discharge order sent, 100 discharged today (no other visit is discharged today). The list is
// the procedure the window and the toolbar's poll call, every column read, against the same query prepared
// once on a SQLite handle of its own. The save is one sheet with thirty medicines in one transaction, with
// its guard, against the same reads and writes by prepared statements; both with synchronous=FULL, then OFF.
// The floor reads, inside its transaction, what any save must that keeps another workstation's work: the
// visit's registration, the sheet row and the medicines it deletes and writes again.
// Five rounds each; it prints the medians and the ratios. Build it in Release.
#include <QApplication>

#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "bench/SyncPasses.h"
#include "discharge_instructions/data/SheetData.h"
#include "discharge_instructions/data/SheetSave.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "tools/fill_hospital/HospitalFiller.h"

namespace {

const int kVisits = bench::Rows(100000);
const int kRounds = bench::Times(5);
const int kLists = bench::Times(20);
const int kSaves = bench::Times(20);
constexpr int kMedicines = 30;

using bench::Median;
using bench::Out;

// The list procedure's statement, word for word as the embedded server runs it: the day's discharges are
// found through their discharge date, the unary plus on the second part's admission date keeping SQLite
// from walking every visit in admission order for the sort (an older text of it, without the plus, read
// all 100,000 visits and made the floor forty times the program).
QString Columns(const char* admission)
{
    return QStringLiteral(
               "SELECT V.IDNum AS [Adm. #], V.HospNum AS [Hospital #], ISNULL(M.LastName, '') + ', ' + ISNULL(M.FirstName, '') + ' ' + "
               "ISNULL(M.MiddleName, '') AS [Patient Name], V.DcrDate AS [Discharge Date], N.NoticeDate AS [Final Order], ") +
           QLatin1String(admission) + QStringLiteral(" AS [Admission Date] ");
}
const QString kListQuery =
    Columns("V.AdmDate") +
    QStringLiteral("FROM STATION..tbNurseDischargeNotice N JOIN PATIENT_DATA..tbOutPatient V ON V.IDNum = N.IDNUM "
                   "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = V.HospNum "
                   "WHERE ? = 'ER' AND N.RECORDSTATUS IN ('P', 'F') AND ISNULL(V.RecordStatus, '') <> 'R' AND V.DcrDate IS NULL "
                   "UNION ALL ") +
    Columns("+V.AdmDate") +
    QStringLiteral("FROM PATIENT_DATA..tbOutPatient V LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = V.HospNum "
                   "LEFT OUTER JOIN STATION..tbNurseDischargeNotice N ON N.IDNUM = V.IDNum AND N.RECORDSTATUS IN ('P', 'F') "
                   "WHERE ? = 'ER' AND ISNULL(V.RecordStatus, '') <> 'R' "
                   "AND V.DcrDate >= ? ORDER BY 6");

void MakeDue(db::Connection& conn)
{
    db::Transaction transaction(conn);
    conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = DATEADD(dd, -1, DcrDate) "
                                "WHERE DcrDate >= CONVERT(DATETIME, CONVERT(VARCHAR(10), GETDATE(), 101))"));
    db::Recordset visits = conn.Open(QStringLiteral("SELECT IDNum, HospNum FROM PATIENT_DATA..tbOutPatient ORDER BY IDNum"));
    const int step = visits.RecordCount() / 300;
    for (int i = 0; i < 300; ++i) {
        visits.Move(i * step);
        const QString idNum = visits.Text(0);
        if (i < 200) {
            conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = NULL, RecordStatus = '' WHERE IDNum = ?"), {idNum});
            conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurseDischargeNotice (IDNUM, HOSPNUM, NoticeDate, UserID, RECORDSTATUS) "
                                        "VALUES (?, ?, GETDATE(), 'ERNURSE', 'F')"),
                         {idNum, visits.Text(1)});
        } else {
            conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = GETDATE(), RecordStatus = '' WHERE IDNum = ?"), {idNum});
        }
    }
    transaction.Commit();
}

discharge_instructions::SheetRecord SheetOf(const QString& idNum)
{
    discharge_instructions::SheetRecord record;
    record.IdNum = idNum;
    record.Instructions = QStringLiteral("REST AT HOME. INCREASE FLUID INTAKE. RETURN TO THE ER IF FEVER PERSISTS BEYOND THREE DAYS.");
    record.CheckUpTo = QStringLiteral("GARCIA, MARIA");
    record.FollowUpText = QStringLiteral("12/21/2026 09:00 AM");
    record.Diet = QStringLiteral("SOFT DIET");
    record.Changed = true;
    record.ValidatedUser = QStringLiteral("ERNURSE");
    record.WithMedicines = true;
    for (int i = 0; i < kMedicines; ++i)
        record.Medicines.append({QStringLiteral("MEDICINE %1 500 MG TAB").arg(i + 1), QStringLiteral("1 TAB"), QStringLiteral("TID"),
                                 QStringLiteral("7 DAYS"), QStringLiteral("8AM"), QStringLiteral("2PM"), QStringLiteral("8PM"),
                                 QStringLiteral("AFTER MEALS")});
    return record;
}

// The save's read and writes as statements prepared once, in one transaction.
class RawSave {
public:
    explicit RawSave(const QString& path) : writer_(path, kStatements) {}

    void Save(const discharge_instructions::SheetRecord& r, int transNum)
    {
        // What every row of the sheet binds alike, converted once.
        const bench::Utf8 idNum = r.IdNum, user = r.ValidatedUser;
        // Inside the transaction, before the first write, what a save that two workstations share must read
        // under lock: the visit's registration, the sheet row and the medicines it would delete (another
        // workstation may have saved or added to them meanwhile).
        writer_.Exec("BEGIN IMMEDIATE");
        writer_.Single(kVisit, {idNum});
        writer_.Single(kGuard, {idNum});
        writer_.All(kStoredMedicines, {idNum});
        writer_.Run(kUpdate, {r.Instructions, "", r.CheckUpTo, r.FollowUpText, user, *r.Diet, idNum, transNum});
        writer_.Run(kDelete, {idNum});
        for (const discharge_instructions::MedicineRow& m : r.Medicines)
            writer_.Run(kInsert, {m.Drug, m.Dose, m.Frequency, m.Duration, m.TimeA, m.TimeB, m.TimeC, user, idNum, m.Remarks});
        writer_.Exec("COMMIT");
    }
    void Pragma(const QString& pragma) { writer_.Exec(pragma); }

private:
    enum { kVisit, kGuard, kStoredMedicines, kUpdate, kDelete, kInsert };
    static constexpr const char* kStatements[] = {
        "SELECT IDNum, RecordStatus FROM PATIENT_DATA..tbOutPatient WITH (UPDLOCK, HOLDLOCK) WHERE IDNum = ?",
        "SELECT TOP 1 ISNULL(TransNum, 0), ISNULL(Instructions, ''), ISNULL(CheckUpTo, ''), ISNULL(CheckUpInOn, '') "
        "FROM STATION..tbNurseDischargeInstructions WHERE IDNum = ? ORDER BY TransNum DESC",
        "SELECT Drug, Dose, Frequency, Duration, TimeA, TimeB, TimeC, Remarks, Transdate, UserID "
        "FROM STATION..tbNurseDischargeMedications WITH (UPDLOCK, HOLDLOCK) WHERE IDNum = ?",
        "UPDATE STATION..tbNurseDischargeInstructions SET Instructions = ?, Medications = ?, CheckUpTo = ?, CheckUpInOn = ?, "
        "UpdatedBy = ?, UpdateDate = GETDATE(), Diet = ? WHERE IDNum = ? AND TransNum = ?",
        "DELETE FROM STATION..tbNurseDischargeMedications WHERE IDNum = ?",
        "INSERT INTO STATION..tbNurseDischargeMedications (Drug, Dose, Frequency, Duration, TimeA, TimeB, TimeC, Transdate, UserID, "
        "IDNum, Remarks) VALUES (?, ?, ?, ?, ?, ?, ?, GETDATE(), ?, ?, ?)",
    };

    bench::RawWriter writer_;
};

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("discharge-sheet-100000.sqlite"));
    if (!QFile::exists(path)) {
        Out() << "Filling " << path << " with 100,000 visits...\n" << Qt::flush;
        fill::FillHospital(path, kVisits);
        MakeDue(*server::Open(path));
    }
    auto conn = server::Open(path);

    // The list, read whole as the window binds it.
    bench::RawSqlite raw(path);
    int listed = 0;
    std::vector<double> program, floor;
    for (int round = 0; round < kRounds; ++round) {
        program.push_back(bench::MeanMilliseconds(kLists, [&] {
            listed = 0;
            for (db::Recordset rs = discharge_instructions::data::PatientsForInstructions(*conn, QStringLiteral("ER")); !rs.Eof(); rs.MoveNext()) {
                for (int field = 0; field < rs.FieldCount(); ++field)
                    (void)rs.Text(field);
                ++listed;
            }
        }));
        int rawRows = 0;
        floor.push_back(bench::MeanMilliseconds(kLists, [&] {
            rawRows = raw.Run(kListQuery, {QStringLiteral("ER"), QStringLiteral("ER"), conn->ServerNow().date().startOfDay()});
        }));
        if (rawRows != listed)
            qFatal("the floor read %d patients, the program %d", rawRows, listed);
    }
    bench::PrintRatio(QStringLiteral("Patients for discharge instructions, %1 listed of 100,000 visits").arg(listed), Median(program),
                      QStringLiteral("raw SQLite"), Median(floor), 1.5);

    // The save: a sheet stored once, then saved again and again with its thirty medicines.
    db::Recordset due = discharge_instructions::data::PatientsForInstructions(*conn, QStringLiteral("ER"));
    const QString idNum = due.Text(0);
    discharge_instructions::SheetRecord sheet = SheetOf(idNum);
    sheet.Loaded = discharge_instructions::data::SheetNow(*conn, idNum);
    discharge_instructions::SaveSheet(*conn, sheet);
    RawSave rawSave(path);
    bench::SyncPasses{
        .what = QStringLiteral("Discharge sheet save with %1 medicines, 100,000 visits").arg(kMedicines),
        .file = path,
        .ceiling = 2,
        .rounds = kRounds,
        .floorPragma = [&](const QString& pragma) { rawSave.Pragma(pragma); },
        .programRound = [&] {
            // The guard compares what the window loaded: read as the window reads it on a pick, and from then on
            // what each save answered as stored, as the window holds it after its own save.
            sheet.Loaded = discharge_instructions::data::SheetNow(*conn, idNum);
            return bench::MeanMilliseconds(kSaves, [&] { sheet.Loaded = discharge_instructions::SaveSheet(*conn, sheet); });
        },
        .floorRound = [&] {
            const int transNum = discharge_instructions::data::SheetNow(*conn, idNum).TransNum();
            return bench::MeanMilliseconds(kSaves, [&] { rawSave.Save(sheet, transNum); });
        },
    }.Run(*conn);
    return 0;
}
