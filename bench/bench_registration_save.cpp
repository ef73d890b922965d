// bench_registration_save [FOLDER]: a registration save against the same inserts written directly in SQLite.
//
// Fills an embedded hospital with the hospital filler (in FOLDER, a temporary folder by default; a file
// already there is used as it is, with the registrations of earlier runs): 100,000 visits. Then, over five
// rounds of twenty saves each, it times the save's transaction as the registration window runs it (a new
// person through the patient component, the admission and ER numbers, the visit's three rows, the
// person's other data, one dependent, the ER fee with its charge slip), and the floor: the same rows
// written by prepared statements on a SQLite handle of its own, each registration in one transaction. It
// prints the medians (milliseconds per save), then the ratio. Build it in Release.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "components/personfinder/PersonRecord.h"
#include "bench/BenchFigures.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/TsqlTranslator.h"
#include "platform/server/EmbeddedServer.h"
#include "registration/data/RegistrationSave.h"
#include "tools/fill_hospital/HospitalFiller.h"

namespace {

constexpr int kRounds = 5;
constexpr int kSaves = 20;  // each round times this many saves and gives their mean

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
    explicit RawSave(const QString& path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &handle_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(handle_, 15000);
        db::RegisterTsqlFunctions(handle_, &database_);
        for (const char* sql : kStatements)
            statements_.push_back(Prepare(QString::fromLatin1(sql)));
    }
    ~RawSave()
    {
        for (sqlite3_stmt* statement : statements_)
            sqlite3_finalize(statement);
        sqlite3_close(handle_);
    }

    void Save(int n)
    {
        Exec("BEGIN IMMEDIATE");
        const QString hospNum = QStringLiteral("R%1").arg(Draw("HOSPNUM"));
        const QString idNum = QString::number(Draw("IDNUM")) + QStringLiteral("B");
        const QString erNum = QString::number(Draw("ERNUM"));
        Run(kInsertMaster, {hospNum, QStringLiteral("BENCH"), QString::number(n), QStringLiteral("F"),
                            QStringLiteral("1990-05-17 00:00:00"), hospNum});
        Run(kInsertVisit, {idNum, hospNum, hospNum, QStringLiteral("2026-12-14 09:00:00")});
        Run(kInsertHistory, {idNum, hospNum, QStringLiteral("120/80"), QStringLiteral("ABDOMINAL PAIN")});
        Run(kInsertRegister, {idNum, hospNum, erNum, QStringLiteral("W")});
        Run(kDeleteDependents, {hospNum});
        Run(kInsertDependent, {hospNum, QStringLiteral("CHILD"), QStringLiteral("2015-02-03 00:00:00")});
        Run(kMoveSlip, {});
        const QString slip = QStringLiteral("C%1T").arg(Single(kReadSlip, {}));
        Run(kInsertCharge, {idNum, slip, QStringLiteral("ER"), QStringLiteral("5914"), QStringLiteral("2026-12-14 09:00:00"),
                            QStringLiteral("BENCH")});
        Exec("COMMIT");
    }

private:
    enum { kMoveCounter, kReadCounter, kInsertMaster, kInsertVisit, kInsertHistory, kInsertRegister, kDeleteDependents,
           kInsertDependent, kMoveSlip, kReadSlip, kInsertCharge };
    static constexpr const char* kStatements[] = {
        "UPDATE PATIENT_DATA..tbERCounter SET LastNumber = LastNumber + 1 WHERE CounterName = ?",
        "SELECT LastNumber FROM PATIENT_DATA..tbERCounter WHERE CounterName = ?",
        "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, Sex, BirthDate, AccountNum) VALUES (?, ?, ?, ?, ?, ?)",
        "INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AccountNum, AdmDate, OPDStatus, OPDType, HospPlan, RecordStatus) "
        "VALUES (?, ?, ?, ?, 'E', 'N', 'P', '')",
        "INSERT INTO PATIENT_DATA..tbOutPatientHistory (IDNum, HospNum, BloodPressure, ChiefComplaints) VALUES (?, ?, ?, ?)",
        "INSERT INTO PATIENT_DATA..tbERMaster (IDNum, HospNum, ERNum, PatientClassification) VALUES (?, ?, ?, ?)",
        "DELETE FROM PATIENT_DATA..tbMasterDependent WHERE SeqNum = ?",
        "INSERT INTO PATIENT_DATA..tbMasterDependent (SeqNum, DependentName, BirthDate) VALUES (?, ?, ?)",
        "UPDATE PATIENT_DATA..tbERChargeSlip SET ChargeSlip = ChargeSlip + 1",
        "SELECT ChargeSlip - 1 FROM PATIENT_DATA..tbERChargeSlip",
        "INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID) "
        "VALUES (?, ?, ?, ?, 1, 500, ?, ?)",
    };

    sqlite3_stmt* Prepare(const QString& tsql)
    {
        const QByteArray sql = db::tsql::Translate(tsql).first().sql.toUtf8();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle_, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
            qFatal("cannot prepare %s: %s", sql.constData(), sqlite3_errmsg(handle_));
        return statement;
    }
    void Bind(int index, const QStringList& values)
    {
        sqlite3_stmt* statement = statements_[index];
        sqlite3_reset(statement);
        for (int i = 0; i < values.size(); ++i) {
            const QByteArray text = values[i].toUtf8();
            sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
    }
    void Run(int index, const QStringList& values)
    {
        Bind(index, values);
        if (sqlite3_step(statements_[index]) != SQLITE_DONE)
            qFatal("step failed: %s", sqlite3_errmsg(handle_));
    }
    qint64 Single(int index, const QStringList& values)
    {
        Bind(index, values);
        sqlite3_step(statements_[index]);
        const qint64 value = sqlite3_column_int64(statements_[index], 0);
        // A statement left open keeps its read snapshot, and a later write from that snapshot is refused.
        sqlite3_reset(statements_[index]);
        return value;
    }
    qint64 Draw(const char* counter)
    {
        Run(kMoveCounter, {QString::fromLatin1(counter)});
        return Single(kReadCounter, {QString::fromLatin1(counter)});
    }
    void Exec(const char* sql) { sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr); }

    sqlite3* handle_ = nullptr;
    QString database_;
    std::vector<sqlite3_stmt*> statements_;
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

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    const QString path = folder + QStringLiteral("/registration_100k.sqlite");
    if (!QFile::exists(path)) {
        Out() << "Filling " << path << " with 100,000 visits...\n";
        Out().flush();
        fill::FillHospital(path, 100000);
    }

    auto conn = server::Open(path);
    RawSave raw(path);
    std::vector<double> program, floor;
    int next = 0;
    for (int round = 0; round < kRounds; ++round) {
        program.push_back(MillisecondsPerSave([&](int n) { SaveThroughTheProgram(*conn, n); }, next));
        floor.push_back(MillisecondsPerSave([&](int n) { raw.Save(n); }, next));
    }
    const double programMs = Median(program), floorMs = Median(floor);
    Out() << QStringLiteral("registration save, 100,000 visits: %1 ms per save; raw SQLite inserts: %2 ms; ratio %3\n")
                 .arg(programMs, 0, 'f', 3)
                 .arg(floorMs, 0, 'f', 3)
                 .arg(programMs / floorMs, 0, 'f', 1);
    return 0;
}
