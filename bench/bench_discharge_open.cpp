// bench_discharge_open [FOLDER]: opening the discharge order window against the same reads through SQLite's
// C interface.
//
// Fills a hospital afresh (in FOLDER, a temporary folder by default) with 100,000 persons and visits. One
// visit is also an admission naming 17 doctors, and the visit names 5 more (22 in all); its order was saved
// with 9 diagnoses (two paired with operations, one tagged first and one second case rate) and 10
// operations are posted to it. Each of fifteen rounds times ten openings of the window as the program opens it
// (offscreen, not painted): the window built ahead while the program was idle is taken and loaded; its
// unloading and the building of the next one, done while nobody waits, are left out (the building is shown
// apart). The floor: the statements one opening ran, recorded once and then prepared and stepped on a
// SQLite handle of its own, every column read (the stored procedures' statements and the doctor-name
// function written out as plain statements). Build it in Release.
#include <QApplication>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "discharge_order/rules/FeeDoctors.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/settings/DischargeOrderSettings.h"
#include "session/settings/clsParameters.h"
#include "tools/fill_hospital/HospitalFiller.h"

namespace {

using bench::Median;
using bench::Out;

const int kRounds = bench::Times(15);
const int kRepeats = bench::Times(10);
const int kVisits = bench::Rows(100000);
constexpr int kDiagnoses = 9;
constexpr int kOperations = 10;

QString Code(const char* prefix, int n)
{
    return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n, 2, 10, QLatin1Char('0'));
}

QString FirstVisit(db::Connection& conn)
{
    const QString idNum = conn.Open(QStringLiteral("SELECT TOP 1 IDNum FROM PATIENT_DATA..tbOutPatient ORDER BY IDNum")).Text(0);
    if (idNum.isEmpty())
        qFatal("the hospital has no visit");
    return idNum;
}

// The visit's doctors, its admission, the case-rate catalogue, the saved order and the posted operations.
void AddOrder(db::Connection& conn, const QString& idNum)
{
    db::Transaction transaction(conn);
    for (int n = 1; n <= 22; ++n)
        conn.Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES (?, ?, 'ANA', 'B')"),
                     {Code("BD", n), Code("DOCTOR ", n)});
    conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET DoctorID1 = 'BD18', DoctorID2 = 'BD19', DoctorID3 = 'BD20', "
                                "DoctorID4 = 'BD21', DoctorID5 = 'BD22' WHERE IDNum = ?"),
                 {idNum});
    QStringList columns{QStringLiteral("IDNum")};
    db::Params values{idNum};
    int doctor = 0;
    for (const discharge_order::AdmissionDoctorColumn& column : discharge_order::AdmissionDoctorColumns(true, false, false)) {
        columns << column.Code;
        values << Code("BD", ++doctor);
    }
    conn.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (%1) VALUES (%2)")
                     .arg(columns.join(u','), QStringList(columns.size(), QStringLiteral("?")).join(u',')),
                 values);
    for (int n = 1; n <= kDiagnoses + kOperations; ++n)
        conn.Execute(QStringLiteral("INSERT INTO MEDICARE..tbMedPackage (PackageID, Package, Amount, PF, HCIPercentage, PFPercentage, "
                                    "CaseRatePercentage, isAllowSecondCR) VALUES (?, ?, 16000, 4800, 70, 30, 50, 1)"),
                     {Code("BP", n), Code("BENCH PACKAGE ", n)});
    for (int n = 1; n <= kDiagnoses; ++n) {
        conn.Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbicddiagmain (code, Description) VALUES (?, ?)"), {Code("X", n), Code("DIAGNOSIS ", n)});
        conn.Execute(QStringLiteral("INSERT INTO MEDICARE..tbMed_MedicalCaseRates (ICDCode, Description, PackageID) VALUES (?, ?, ?)"),
                     {Code("X", n), Code("CASE RATE ", n), Code("BP", n)});
    }
    for (int n = 1; n <= kOperations; ++n) {
        conn.Execute(QStringLiteral("INSERT INTO MEDICARE..tbMedRVS (node_key, description, Unit) VALUES (?, ?, '90')"), {Code("R", n), Code("PROCEDURE ", n)});
        conn.Execute(QStringLiteral("INSERT INTO MEDICARE..tbMed_Procedures (RVSCode, Description, PackageID) VALUES (?, ?, ?)"),
                     {Code("R", n), Code("Procedure ", n), Code("BP", kDiagnoses + n)});
        conn.Execute(QStringLiteral("INSERT INTO STATION..tbORMasterFile (IDNUM, PHICCODE, OperationDate) VALUES (?, ?, '12/14/2026')"),
                     {idNum, Code("R", n)});
    }
    for (int n = 1; n <= kDiagnoses; ++n)
        conn.Execute(QStringLiteral("INSERT INTO STATION..tbPxICDRVS (IDNUM, CASETYPE, RVS, ICD, ICDDEScRIPTION, RVSDESCRIPTION) VALUES (?, ?, ?, ?, ?, ?)"),
                     {idNum, n == 1 ? "1" : n == 2 ? "2" : "", n <= 2 ? Code("R", n) : QString(), Code("X", n), Code("DIAGNOSIS ", n), QString()});
    conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('NurseHBPSMoreThan5Dr', '1', '1')"));
    transaction.Commit();
}

// Passes every statement on, keeping the reads of one opening to replay them on the raw handle.
class Recorder : public db::Connection {
public:
    struct Read {
        QString sql;  // a statement, or the procedure's name
        db::Params params;
        bool call = false;
    };
    explicit Recorder(db::Connection& hospital) : hospital_(hospital) {}

    db::Recordset OpenStatement(const QString& sql, const db::Params& params) override
    {
        reads.push_back({sql, params, false});
        return hospital_.Open(sql, params);
    }
    int ExecuteStatement(const QString& sql, const db::Params&) override { qFatal("opening the order wrote: %s", qPrintable(sql)); }
    db::ProcResult Call(const QString& name, const db::Params& args, const QStringList& outputs) override
    {
        reads.push_back({name, args, true});
        return hospital_.Call(name, args, outputs);
    }
    QString CurrentDatabase() const override { return hospital_.CurrentDatabase(); }
    bool IsEmbedded() const override { return true; }
    QString Describe() const override { return QStringLiteral("the hospital, recorded"); }

    std::vector<Read> reads;

protected:
    bool ServerHoldsTransaction() override { return false; }
    void BeginOutermost() override {}
    void CommitOutermost() override {}
    void RollbackOutermost() override {}
    void Savepoint(const QString&) override {}
    void ReleaseSavepoint(const QString&) override {}
    void RollbackToSavepoint(const QString&) override {}

private:
    db::Connection& hospital_;
};

const QString kDoctorName = QStringLiteral(
    "SELECT LTRIM(RTRIM(ISNULL(LastName, ''))) + ', ' + LTRIM(RTRIM(ISNULL(FirstName, ''))) + ' ' + LTRIM(RTRIM(ISNULL(MiddleName, ''))) "
    "FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?");

// The recorded reads replayed: plain statements as they were, the procedures and the doctor-name function
// by the statements they run.
class RawOpen {
public:
    RawOpen(const QString& path, const std::vector<Recorder::Read>& reads) : raw_(path), reads_(reads) {}

    void Run()
    {
        for (const Recorder::Read& read : reads_) {
            if (read.call)
                Call(read.sql, read.params.value(0).toString());
            else if (read.sql.contains(QLatin1String("fn_GetDoctorsName")))
                Admission(read.params.value(0).toString());
            else
                raw_.Run(read.sql, read.params);
        }
    }

private:
    // The doctors' names the function looks up, one statement each: the codes AddOrder gave, from..to.
    void Names(int from, int to)
    {
        for (int n = from; n <= to; ++n)
            raw_.Run(kDoctorName, {Code("BD", n)});
    }
    void Admission(const QString& idNum)
    {
        QStringList columns;
        for (const discharge_order::AdmissionDoctorColumn& column : discharge_order::AdmissionDoctorColumns(true, false, false))
            columns << column.Code;
        raw_.Run(QStringLiteral("SELECT %1 FROM Patient_Data..tbpatient WHERE IDNum = ?").arg(columns.join(u',')), {idNum});
        Names(1, int(columns.size()));
    }
    void Call(const QString& name, const QString& idNum)
    {
        if (name == QLatin1String("STATION..Nurse_CheckDcrNotice")) {
            raw_.Run(QStringLiteral("SELECT RECORDSTATUS, NoticeDate, OrderedDate, BillUpTo, OperationDate, FinalDiagnosis, Procedures, "
                                    "MedicalFees, Remarks FROM STATION..tbNurseDischargeNotice WHERE IDNUM = ?"),
                     {idNum});
        } else if (name == QLatin1String("STATION..Nurse_GetICDDiagnosis")) {
            raw_.Run(QStringLiteral("SELECT '', P.ICD, '', ISNULL(P.ICDDEScRIPTION, ''), '', '', '', '', (SELECT MIN(O.OperationDate) "
                                    "FROM STATION..tbORMasterFile O WHERE O.IDNUM = P.IDNUM AND O.PHICCODE = P.RVS) "
                                    "FROM STATION..tbPxICDRVS P WHERE P.IDNUM = ? AND ISNULL(P.ICD, '') <> '' ORDER BY P.RowID"),
                     {idNum});
        } else if (name == QLatin1String("STATION..sp_Get_Patient_CurrentPostedProcedure")) {
            raw_.Run(QStringLiteral("SELECT O.PHICCODE, ISNULL(R.description, ''), ISNULL(R.Unit, ''), O.OperationDate, "
                                    "ISNULL(K.Amount, 0) - ISNULL(K.PF, 0), ISNULL(K.PF, 0), ISNULL(K.Package, '') FROM STATION..tbORMasterFile O "
                                    "LEFT JOIN MEDICARE..tbMedRVS R ON R.node_key = O.PHICCODE LEFT JOIN MEDICARE..tbMedPackage K ON K.PackageID = "
                                    "(SELECT MIN(MP.PackageID) FROM MEDICARE..tbMed_Procedures MP WHERE MP.RVSCode = O.PHICCODE) "
                                    "WHERE O.IDNUM = ? AND ISNULL(O.PHICCODE, '') <> '' ORDER BY O.OperatingNum"),
                     {idNum});
        } else if (name == QLatin1String("STATION..sp_Get_Patient_AdditionalDoctors")) {
            raw_.Run(QStringLiteral("SELECT DoctorID1, DoctorID2, DoctorID3, DoctorID4, DoctorID5 FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"),
                     {idNum});
            Names(18, 22);
        } else if (name == QLatin1String("STATION..sp_Nurse_Get_Patient_BillingCheckList")) {
            raw_.Run(QStringLiteral("SELECT '', '', I.Description, I.ItemID, CASE WHEN EXISTS (SELECT 1 FROM STATION..tbNurse_BillingCheckList C "
                                    "WHERE C.IDNum = ? AND C.ItemID = I.ItemID) THEN '2' ELSE ISNULL(I.DefaultStatus, '0') END "
                                    "FROM STATION..tbNurse_BillingCheckListItem I WHERE ISNULL(I.Status, '1') = '1' ORDER BY I.ItemID"),
                     {idNum});
        } else {
            qFatal("no raw form of %s", qPrintable(name));
        }
    }

    bench::RawSqlite raw_;
    const std::vector<Recorder::Read>& reads_;
};

// The stay as the chart hands it to the order.
session::StayValues StayOf(const QString& idNum)
{
    session::StayValues stay;
    stay.IdNum = idNum;
    return stay;
}

void OpenOrder(const QString& idNum)
{
    frmHBPSCaseRate window;
    window.SetStay(StayOf(idNum));
    window.SetPName(QStringLiteral("BENCH, PATIENT"));
    window.Form_Load();
}

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("discharge-open-100000.sqlite"));
    bench::RemoveHospitalFile(path);
    Out() << "Filling the hospital...\n" << Qt::flush;
    fill::FillHospital(path, kVisits);
    auto conn = server::Open(path);
    const QString idNum = FirstVisit(*conn);
    AddOrder(*conn, idNum);
    session::App().session.connection = conn.get();
    session::App().session.ServerNow = conn->ServerNow();
    session::Switches().LoadParameters();
    session::DischargeOrderSettings& settings = session::DischargeOrder();
    settings = {};
    settings.ERDOrderCaseRate = true;
    settings.UseICDNurseDischarge = true;

    Recorder recorder(*conn);
    session::App().session.connection = &recorder;
    OpenOrder(idNum);
    session::App().session.connection = conn.get();
    RawOpen raw(path, recorder.reads);

    using Instance = session::FormInstance<frmHBPSCaseRate>;
    std::vector<double> openTimes, buildTimes, rawTimes;
    for (int round = 0; round < kRounds; ++round) {
        double total = 0, built = 0;
        for (int repeat = 0; repeat < kRepeats; ++repeat) {
            built += bench::MeanMilliseconds(1, [] { Instance::Get(); });
            total += bench::MeanMilliseconds(1, [&] {
                frmHBPSCaseRate& window = Instance::Get();
                window.SetStay(StayOf(idNum));
                window.SetPName(QStringLiteral("BENCH, PATIENT"));
                window.Form_Load();
            });
            Instance::Unload();
        }
        openTimes.push_back(total / kRepeats);
        buildTimes.push_back(built / kRepeats);
        rawTimes.push_back(bench::MeanMilliseconds(kRepeats, [&] { raw.Run(); }));
    }
    Out() << QStringLiteral("\nOpening the order of 22 doctors, %1 diagnoses and %2 posted operations on %3 visits, %4 reads "
                            "(median of %5 rounds of %6):\n")
                 .arg(kDiagnoses)
                 .arg(kOperations)
                 .arg(kVisits)
                 .arg(recorder.reads.size())
                 .arg(kRounds)
                 .arg(kRepeats);
    // 1.6: SQLite's work is about the whole floor and over half the window's time; the rest is spread thin
    // over the connection layer and the window's grids and date pickers (see the README).
    bench::PrintRatio(QStringLiteral("window"), Median(openTimes), QStringLiteral("raw reads"), Median(rawTimes), 1.6);
    Out() << QStringLiteral("(building the window ahead, while idle: %1 ms)\n").arg(Median(buildTimes), 0, 'f', 3);
    session::App().session.connection = nullptr;
    return 0;
}
