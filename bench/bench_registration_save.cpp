// bench_registration_save [FOLDER [program|window|floor]]: a registration save against the same inserts written directly in SQLite.
//
// Fills an embedded hospital with the hospital filler (in FOLDER, a temporary folder by default): 100,000
// visits. A file filled before is kept as filled, and each run works on a copy of it, since the thousands of
// registrations a run adds (the transaction's under the same names run after run) would grow the next
// run's hospital. Then, over fifteen
// rounds of twenty saves each, it times the save's transaction as the registration window runs it (a new
// person through the patient component, the admission and ER numbers, the visit's three rows, the
// person's other data, one dependent, the ER fee with its charge slip), and the floor: the same columns of
// the same rows (the person's further row in tbMaster2 among them, which the registration's procedure makes
// with a new person) and the fee's price look-up, written by prepared statements on a SQLite handle of its own
// with the program's durability (synchronous=FULL), each row once, each number drawn by one statement (the
// hospital number, like the server's procedure, passed over while a person holds it) but the slip number,
// moved then read and looked for among the slips in use as the program does (an UPDATE answering its value
// costs SQLite a statement journal, more than the read), each registration in one transaction, which first looks, under lock, for the same
// person registered meanwhile at another workstation (as any save of a new person must). It prints the medians (milliseconds per save), then the ratio. Then the
// registration window's whole save (Save clicked with a new patient typed in: its guards, the transaction
// with the audit trail, the ER log file and the extras, the station log), each save timed alone, against
// its own floor: every statement that save runs, one for one, as raw SQLite (RegistrationWindowFloor says
// which; the clerk's signing, which the server checks by a deliberately slow key derivation, is run on both
// sides and timed apart); the statements of one save of each are counted first. For comparison with earlier runs it also
// prints the whole save against the transaction's floor alone and with the station log's row. Build it in
// Release.
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "components/personfinder/PersonRecord.h"
#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/RegistrationWindowSave.h"
#include "bench/RawSqlite.h"
#include "bench/StatementCounts.h"
#include "bench/SyncPasses.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/TsqlTranslator.h"
#include "platform/server/EmbeddedServer.h"
#include "registration/data/RegistrationSave.h"
#include "tools/fill_hospital/HospitalFiller.h"

namespace {

const int kRounds = bench::Times(15);
const int kSaves = bench::Times(20);  // each round times this many saves and gives their mean
// The window's whole save is held to 4 of its floor: a fifth of it is Qt closing the window's 490 widgets,
// which the floor has no share of and no sound change makes cheaper (see the README).
constexpr double kWholeSaveCeiling = 4;

using bench::Median;
using bench::Out;

void SaveThroughTheProgram(db::Connection& conn, int n)
{
    db::Connection* connection = &conn;
    PersonFinder::PersonRecord master(connection);
    master.LastName = QStringLiteral("BENCH");
    master.FirstName = QString::number(n);
    master.Sex = QStringLiteral("F");
    master.BirthDate = QDate(1990, 5, 17);
    registration::RegistrationRecord record;
    record.registered = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
    record.opdType = QStringLiteral("N");
    record.accountType = QStringLiteral("P");
    record.bloodPressure = QStringLiteral("120/80");
    record.chiefComplaint = QStringLiteral("ABDOMINAL PAIN");
    record.classification = QStringLiteral("W");
    record.user = QStringLiteral("BENCH");
    for (int i = 0; i < 15; ++i)
        record.otherMasterInfo.append(QString());
    record.dependents = {{QStringLiteral("CHILD"), QDate(2015, 2, 3)}};
    record.chargeERFee = true;
    registration::WriteRegistration(conn, master, record, {});
}

// The same rows by hand: each T-SQL statement translated once and prepared on a handle of its own.
class RawSave {
public:
    explicit RawSave(const QString& path) : writer_(path, kStatements) {}

    // Answers the visit's admission number.
    QString Save(int n)
    {
        writer_.Exec("BEGIN IMMEDIATE");
        // The same person registered at another workstation meanwhile: what any save of a new person must look
        // for inside its transaction, as two clerks may register one walk-in at once.
        writer_.All(kSamePerson, {"BENCH", n, nullptr, "1990-05-17 00:00:00"});
        // A number no person has, as the server's procedure draws it: the filler's persons hold numbers the
        // counter reaches after some hundred saves, which a rerun on the same file came to.
        QString drawn = QString::number(Draw("HOSPNUM"));
        while (writer_.All(kHospNumTaken, {drawn}) > 0)
            drawn = QString::number(Draw("HOSPNUM"));
        const bench::Utf8 hospNum = drawn;
        const QString visit = QString::number(Draw("IDNUM")) + QStringLiteral("B");
        const bench::Utf8 idNum = visit;
        const bench::Utf8 erNum = QString::number(Draw("ERNUM"));
        std::vector<bench::Bound> master = {hospNum, "BENCH", n, nullptr, "F", "1990-05-17 00:00:00"};
        while (master.size() < 17)
            master.push_back(nullptr);
        master.push_back(hospNum);  // the account
        while (master.size() < 48)
            master.push_back(nullptr);
        writer_.Run(kInsertMaster, master);
        std::vector<bench::Bound> visitRow = {idNum, hospNum, "2026-12-14 09:00:00", hospNum, "E", "N", "P"};
        while (visitRow.size() < 23)
            visitRow.push_back(nullptr);
        writer_.Run(kInsertVisit, visitRow);
        std::vector<bench::Bound> history = {idNum, hospNum, "120/80", nullptr, nullptr, "ABDOMINAL PAIN"};
        while (history.size() < 14)
            history.push_back(nullptr);
        writer_.Run(kInsertHistory, history);
        writer_.Run(kInsertRegister, {idNum, hospNum, erNum, "W"});
        // The person's further row, which the registration's procedure makes with a person new to the file.
        writer_.Run(kInsertMaster2, {hospNum});
        writer_.Run(kDeleteDependents, {hospNum});
        writer_.Run(kInsertDependent, {hospNum, "CHILD", "2015-02-03 00:00:00"});
        const double price = writer_.Single(kReadFee, {"ER", "5914"});
        writer_.Run(kMoveSlip, {});
        const bench::Utf8 slip = QStringLiteral("C%1T").arg(qint64(writer_.Single(kReadSlip, {})));
        writer_.All(kSlipUsed, {slip, slip, slip});
        writer_.Run(kInsertCharge, {idNum, slip, "ER", "5914", price, "2026-12-14 09:00:00", "BENCH"});
        writer_.Exec("COMMIT");
        return visit;
    }

    // The registration, then the station log's row that the window writes once it is committed, on its own.
    void SaveAndLog(int n)
    {
        const QString idNum = Save(n);
        writer_.Run(kInsertStationLog, {idNum, "Save Registration Info", "ERNURSE", "ER"});
    }

    void Pragma(const QString& pragma) { writer_.Exec(pragma); }

private:
    enum { kDrawCounter, kHospNumTaken, kInsertMaster, kInsertVisit, kInsertHistory, kInsertRegister, kDeleteDependents,
           kInsertDependent, kReadFee, kMoveSlip, kReadSlip, kInsertCharge, kInsertStationLog, kSamePerson, kInsertMaster2, kSlipUsed };
    // The columns the program writes, each row written once and each number drawn by one statement but the
    // slip number (see above).
    static constexpr const char* kStatements[] = {
        "UPDATE PATIENT_DATA..tbERCounter SET LastNumber = LastNumber + 1 WHERE CounterName = ? RETURNING LastNumber",
        "SELECT 1 FROM PATIENT_DATA..tbMaster WHERE HospNum = ?",
        "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, BirthPlace, "
        "BloodType, Occupation, TelNum, CivilStatusID, NationalityID, HouseStreet, Barangay, Town, Province, ZipCode, "
        "AccountNum, ContactName, ContactAddress, ContactTelNum, ContactRelationship, EmployerName, EmployerAddress, "
        "EmployerTelNum, FatherName, FatherAddress, FatherTelNum, MotherName, MotherAddress, MotherTelNum, SpouseName, "
        "SpouseAddress, SpouseTelNum, CellNum, Email, Position, EmploymentType, EmploymentLocation, EmployerFax, "
        "EmployerEmail, SpouseEMPName, SpouseEMPAddress, SpouseEMPTelNum, SpouseEMPFax, SpouseEmail, Insurance, Household) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        "INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum, OPDStatus, OPDType, HospPlan, "
        "ServiceID1, ServiceID2, ServiceID3, ServiceID4, ServiceID5, DoctorID1, DoctorID2, DoctorID3, DoctorID4, DoctorID5, "
        "PatientType, AdmType, Tesnova, ISHouseCase, LOANum, ReferredBy, RecordStatus) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')",
        "INSERT INTO PATIENT_DATA..tbOutPatientHistory (IDNum, HospNum, BloodPressure, Temperature, Weight, ChiefComplaints, "
        "HowAdm, BroughtBy, ChiefComplaintID1, ChiefComplaintID2, ChiefComplaintID3, PulseRate, RespiratoryRate, Height) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        "INSERT INTO PATIENT_DATA..tbERMaster (IDNum, HospNum, ERNum, PatientClassification) VALUES (?, ?, ?, ?)",
        "DELETE FROM PATIENT_DATA..tbMasterDependent WHERE SeqNum = ?",
        "INSERT INTO PATIENT_DATA..tbMasterDependent (SeqNum, DependentName, BirthDate) VALUES (?, ?, ?)",
        "SELECT RateA FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = ? AND OtherRevenueID = ?",
        "UPDATE PATIENT_DATA..tbERChargeSlip SET ChargeSlip = ChargeSlip + 1",
        "SELECT ChargeSlip - 1 AS Drawn FROM PATIENT_DATA..tbERChargeSlip",
        "INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID) "
        "VALUES (?, ?, ?, ?, 1, ?, ?, ?)",
        "INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) "
        "VALUES (?, GETDATE(), ?, ?, Host_Name(), ?)",
        "SELECT TOP 1 1 FROM PATIENT_DATA..tbMaster WITH (UPDLOCK, HOLDLOCK) WHERE LastName = ? AND FirstName = ? AND MiddleName = ? "
        "AND CONVERT(DATE, BirthDate) = CONVERT(DATE, ?)",
        "INSERT INTO PATIENT_DATA..tbMaster2 (HospNum) VALUES (?)",
        "SELECT RefNum FROM BILLING..tbBillDailyBill WHERE RefNum = ? UNION ALL SELECT RefNum FROM BILLING..tbBillOPDailyOut "
        "WHERE RefNum = ? UNION ALL SELECT RefNum FROM INVENTORY..tbInvStockcard WHERE RefNum = ?",
    };

    qint64 Draw(const char* counter) { return qint64(writer_.Single(kDrawCounter, {counter})); }

    bench::RawWriter writer_;
};

template <class Save>
double MillisecondsPerSave(Save&& save, int& next)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kSaves; ++i)
        save(next++);
    return double(timer.nsecsElapsed()) / 1e6 / kSaves;
}

// The window's saves one by one, each typed in first (the typing is not timed), and the clerk's signing at
// each timed apart from it: the server checks her access code by its deliberately slow key derivation, about
// the whole of the window's save (the floor runs the same check, timed apart too, so that both sides go on
// from where it leaves the processor). Answers the save's mean and the signing's.
std::pair<double, double> MillisecondsPerWindowSave(bench::RegistrationWindowSave& window, int& next)
{
    double signing = 0;
    const double whole = bench::MeanMillisecondsAfter(kSaves, [&] { window.Type(next++); }, [&] {
        if (!window.Save())
            qFatal("the registration window did not save");
        signing += window.LastSignMilliseconds();
    });
    signing /= bench::Times(kSaves);
    return {whole - signing, signing};
}

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("registration_100k.sqlite"));
    bench::CopyOfFilledFile(path, [](const QString& file) {
        Out() << "Filling " << file << " with 100,000 visits...\n" << Qt::flush;
        fill::FillHospital(file, bench::Rows(100000));
    });

    auto conn = server::Open(path);
    RawSave raw(path);
    int next = 0;
    // A second argument "program", "window" or "floor" runs 500 saves of that side alone (the window's
    // typed in between), without the disk's sync (for a profile of the processor's work).
    const QLatin1String side(argc > 2 ? argv[2] : "");
    if (side == QLatin1String("program") || side == QLatin1String("floor") || side == QLatin1String("window")) {
        conn->Execute(QStringLiteral("PRAGMA synchronous=OFF"));
        raw.Pragma(QStringLiteral("PRAGMA synchronous=OFF"));
        if (side == QLatin1String("window")) {
            bench::RegistrationWindowSave window(*conn, start.Folder().Path());
            for (int i = 0; i < 500; ++i) {
                window.Type(next++);
                if (!window.Save())
                    qFatal("the registration window did not save");
            }
            return 0;
        }
        for (int i = 0; i < 500; ++i) {
            if (side == QLatin1String("program"))
                SaveThroughTheProgram(*conn, next++);
            else
                raw.Save(next++);
        }
        return 0;
    }
    bench::SyncPasses{
        .what = QStringLiteral("registration save, 100,000 visits"),
        .file = path,
        .ceiling = 1.5,
        .rounds = kRounds,
        .floorPragma = [&](const QString& pragma) { raw.Pragma(pragma); },
        .programRound = [&] { return MillisecondsPerSave([&](int n) { SaveThroughTheProgram(*conn, n); }, next); },
        .floorRound = [&] { return MillisecondsPerSave([&](int n) { raw.Save(n); }, next); },
    }.Run(*conn);

    bench::RegistrationWindowSave window(*conn, start.Folder().Path());
    bench::RegistrationWindowFloor wholeFloor(path);
    window.Type(next++);
    bench::PrintStatementCounts(QStringLiteral("statements of the window's whole save (the embedded server's savepoints included)"),
                                [&] { window.Save(); }, [&] { wholeFloor.Save(next++); },
                                [&] { return wholeFloor.StatementsRun(); }, bench::kNoCeiling);
    wholeFloor.TakeSignMilliseconds();
    bench::RawWriter logKeeper(path);
    std::vector<double> program, signing, whole, floorSigning, floor, floorWithLog;
    for (int round = 0; round < kRounds; ++round) {
        // Each side starts from an empty write-ahead log, so that none pays for copying another's pages back.
        logKeeper.Exec("PRAGMA wal_checkpoint(RESTART)");
        const auto [save, sign] = MillisecondsPerWindowSave(window, next);
        program.push_back(save);
        signing.push_back(sign);
        logKeeper.Exec("PRAGMA wal_checkpoint(RESTART)");
        // The floor's signing is timed apart as the window's is.
        const double wholeWithSigning = MillisecondsPerSave([&](int n) { wholeFloor.Save(n); }, next);
        floorSigning.push_back(wholeFloor.TakeSignMilliseconds() / kSaves);
        whole.push_back(wholeWithSigning - floorSigning.back());
        logKeeper.Exec("PRAGMA wal_checkpoint(RESTART)");
        floor.push_back(MillisecondsPerSave([&](int n) { raw.Save(n); }, next));
        logKeeper.Exec("PRAGMA wal_checkpoint(RESTART)");
        floorWithLog.push_back(MillisecondsPerSave([&](int n) { raw.SaveAndLog(n); }, next));
    }
    Out() << QStringLiteral("the clerk's signing at the save, timed apart from it (her access code checked by the server's key "
                            "derivation): %1 ms\n")
                 .arg(Median(signing), 0, 'f', 3);
    Out() << QStringLiteral("the floor's signing (the same check through SQLite's interface), timed apart as well: %1 ms\n")
                 .arg(Median(floorSigning), 0, 'f', 3);
    bench::PrintRatio(QStringLiteral("the window's whole registration save but the signing, synchronous=FULL"), Median(program),
                      QStringLiteral("raw SQLite of its every statement (validation look-ups, duplicate check, clock reads, "
                                     "the registration with its extras, the station log's row after the commit)"),
                      Median(whole), kWholeSaveCeiling);
    // Against the floors of the registration's rows alone, for comparison with earlier runs.
    bench::PrintRatio(QStringLiteral("the same, against the registration's transaction"), Median(program),
                      QStringLiteral("raw SQLite"), Median(floor), bench::kNoCeiling);
    // The window writes the station log's row after its commit, in a write (and a sync) of its own.
    bench::PrintRatio(QStringLiteral("the same, against the registration and the station log's row"), Median(program),
                      QStringLiteral("raw SQLite"), Median(floorWithLog), bench::kNoCeiling);
    return 0;
}
