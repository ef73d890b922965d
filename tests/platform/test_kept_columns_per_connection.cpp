// The stand-ins' statements over a file's kept columns are made once per connection, from what that
// connection's file keeps: two workstations of one process on two files, one without the assumed names, each
// write by their own file whichever wrote first; and a connection whose file loses them, its catalogue
// forgotten as a new sign-in would ask afresh, writes by what the file keeps now.
#include <QDir>
#include <QFile>
#include <functional>

#include "platform/db/Connection.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/support/ErTest.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

const QString kVisit = QStringLiteral("2600091B");
const QString kSlip = QStringLiteral("C7091T");
const QString kAssessment = QStringLiteral("ER7091");

// The first column of the first row the read answers for the case's row.
QString Read(db::Connection& conn, const QString& sql, const QString& key)
{
    const db::Recordset rs = conn.Open(sql, {key});
    return rs.Eof() ? QStringLiteral("no row") : rs.Text(0);
}

struct Case {
    const char* name;
    std::function<void(db::Connection&)> call;
    QString key;              // what finds the row the call wrote
    const char* read;         // a column of it the program assumes
    const char* written;      // what the call wrote there, on a file that keeps it
    const char* documented;   // a read of the same row that any hospital's file answers
};

// Each writes through a different way of making its statement: a line's INSERT made once (the assessment),
// a row's kept columns (the charge line and its print line), an upsert over them (the registration), a
// staging INSERT ... SELECT (the assessment's slip) and an UPDATE of the kept ones (the discharge undone).
QList<Case> Cases()
{
    const QString when = QStringLiteral("12/14/2026 09:30:00 AM");
    return {
        {"an assessment line",
         [=](db::Connection& conn) {
             conn.Call(QStringLiteral("PATIENT_DATA..sp_ER_AssessmentEntry"),
                       {QStringLiteral("H91"), kVisit, QStringLiteral("DELA CRUZ, JUAN"), when, QStringLiteral("E001"), 2, kAssessment, 300,
                        QStringLiteral("ERTEST"), QStringLiteral("ER"), QStringLiteral("D001"), QStringLiteral("REYES, JOSE"),
                        QStringLiteral("FASTING"), QString()});
         },
         kVisit, "SELECT PatientName FROM BILLING..tbCashAssessment WHERE IDNum = ?", "DELA CRUZ, JUAN",
         "SELECT Quantity FROM BILLING..tbCashAssessment WHERE IDNum = ?"},
        {"the assessment's slip",
         [=](db::Connection& conn) { conn.Call(QStringLiteral("PATIENT_DATA..sp_ER_PrintAssessment"), {kAssessment}); },
         kVisit, "SELECT Quantity FROM PATIENT_DATA..tbERAssessPrint WHERE IDNum = ?", "2", nullptr},
        {"a slip's charge line",
         [=](db::Connection& conn) {
             conn.Call(QStringLiteral("STATION..Nurse_AppendCharging"),
                       {QStringLiteral("H91"), kVisit, QStringLiteral("ECG"), QStringLiteral("350"), QStringLiteral("1"), when,
                        QStringLiteral("HS"), QStringLiteral("X"), QStringLiteral("ERTEST"), QStringLiteral("ELECTROCARDIOGRAM"),
                        QStringLiteral("O"), QStringLiteral("D"), QString(), QStringLiteral("ER"), QStringLiteral("D001"), kSlip,
                        QStringLiteral("AR1"), QStringLiteral("DR. REYES"), QString(), QVariant(), QStringLiteral("0")});
         },
         kSlip, "SELECT Description FROM BILLING..tbBillOPDailyOut WHERE RefNum = ?", "ELECTROCARDIOGRAM",
         "SELECT RefNum FROM BILLING..tbBillOPDailyOut WHERE RefNum = ?"},
        {"the charge line's print line",
         [](db::Connection&) {},
         kVisit, "SELECT Description FROM PATIENT_DATA..tbERChargePrint WHERE IDNum = ?", "ELECTROCARDIOGRAM",
         "SELECT ChargeSlip FROM PATIENT_DATA..tbERChargePrint WHERE IDNum = ?"},
        {"the registration's visit rows",
         [=](db::Connection& conn) {
             QVariantList args(44, QString());
             args[0] = QStringLiteral("H91");
             args[1] = kVisit;
             args[2] = QStringLiteral("ER-0091");
             args[3] = when;
             args[5] = QStringLiteral("E");
             args[8] = QStringLiteral("IM");
             args[19] = QStringLiteral("W");
             args[32] = QStringLiteral("0");
             args[33] = QStringLiteral("0");
             for (int index = 38; index < 44; ++index)
                 args[index] = QStringLiteral("1");
             conn.Call(QStringLiteral("PATIENT_DATA..sp_ER_UpdateMaster"), args);
         },
         kVisit, "SELECT ServiceID1 FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?", "IM",
         "SELECT ERNum FROM PATIENT_DATA..tbERMaster WHERE IDNum = ?"},
        {"the registration's history row",
         [](db::Connection&) {},
         kVisit, "SELECT SepsisRR FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?", "1",
         "SELECT HospNum FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"},
        {"the visit's discharge undone",
         [=](db::Connection& conn) {
             conn.Call(QStringLiteral("PATIENT_DATA..sp_ER_RevokeDischarge"), {QStringLiteral("H91"), kVisit, QStringLiteral("ERTEST")});
         },
         kVisit, "SELECT ISNULL(OPDStatus, 'cleared') FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?", "cleared",
         "SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"},
    };
}

class KeptColumnsPerConnectionTest : public ErTest {
protected:
    // A second hospital file, as this test's own was made, without the assumed names.
    std::unique_ptr<db::Connection> StrippedCopy()
    {
        const QString path = files_.filePath(QStringLiteral("stripped.sqlite"));
        EXPECT_TRUE(QFile::copy(HospitalPath(), path));
        auto conn = server::Open(path, false);
        build::StripAssumedNames(*conn);
        return conn;
    }

    // Runs every case on the connection; what each read answers, or what stopped it.
    QStringList RunAll(db::Connection& conn, bool keepsAssumed)
    {
        QStringList outcomes;
        for (const Case& c : Cases()) {
            try {
                c.call(conn);
                QString outcome = QStringLiteral("written");
                if (keepsAssumed)
                    outcome = Read(conn, QLatin1String(c.read), c.key);
                else if (c.documented && Read(conn, QLatin1String(c.documented), c.key) == QLatin1String("no row"))
                    outcome = QStringLiteral("no row");
                outcomes << QStringLiteral("%1: %2").arg(QLatin1String(c.name), outcome);
            } catch (const std::exception& error) {
                outcomes << QStringLiteral("%1: stopped: %2").arg(QLatin1String(c.name), QString::fromUtf8(error.what()));
            }
        }
        return outcomes;
    }

    static QStringList Expected(bool keepsAssumed)
    {
        QStringList expected;
        for (const Case& c : Cases())
            expected << QStringLiteral("%1: %2").arg(QLatin1String(c.name), keepsAssumed ? QLatin1String(c.written) : QLatin1String("written"));
        return expected;
    }

    QTemporaryDir files_;
};

TEST_F(KeptColumnsPerConnectionTest, TwoWorkstationsOnTwoFilesEachWriteByTheirOwnFile)
{
    auto stripped = StrippedCopy();
    // The full file's statements are made first, then the stripped file's, then the full file's are used again.
    EXPECT_EQ(RunAll(Db(), true), Expected(true));
    EXPECT_EQ(RunAll(*stripped, false), Expected(false));
    EXPECT_EQ(RunAll(Db(), true), Expected(true));
}

TEST_F(KeptColumnsPerConnectionTest, AConnectionWhoseFileLostTheAssumedNamesWritesByWhatItKeepsNow)
{
    EXPECT_EQ(RunAll(Db(), true), Expected(true));
    build::StripAssumedNames(Db());
    EXPECT_EQ(RunAll(Db(), false), Expected(false));
}

}  // namespace
