// The benchmark filler makes a hospital file that the program opens, the same one for the same seed,
// and never meets numbers that are already in the file.
#include <QCryptographicHash>
#include <QTemporaryDir>

#include "components/login/CurrentUser.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/support/ErTest.h"
#include "tools/fill_hospital/HospitalFiller.h"

namespace {

class FillHospitalTest : public ErTest {
protected:
    QString Path(const char* name) { return files_.filePath(QString::fromLatin1(name)); }

    static int Count(db::Connection& conn, const QString& sql) { return conn.Open(sql).Int(0); }
    // The persons of the demo hospital alone, which the filler's file starts from.
    int DemoPersons() { return Count(*server::Open(Path("demo-only.sqlite"), true), QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster")); }

    // Every person and visit as text, to compare two fillings.
    static QByteArray Digest(db::Connection& conn)
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const char* sql : {"SELECT HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, Town FROM PATIENT_DATA..tbMaster ORDER BY HospNum",
                                "SELECT IDNum, HospNum, AccountNum, AdmDate, DcrDate, RecordStatus FROM PATIENT_DATA..tbOutPatient ORDER BY IDNum"}) {
            for (db::Recordset rs = conn.Open(QString::fromLatin1(sql)); !rs.Eof(); rs.MoveNext())
                for (int i = 0; i < rs.FieldCount(); ++i)
                    hash.addData(rs.Text(i).toUtf8() + '|');
        }
        return hash.result();
    }

    QTemporaryDir files_;
};

TEST_F(FillHospitalTest, FillsAFileThatOpensWithPersonsAndVisitsInEveryState)
{
    fill::FillHospital(Path("big.sqlite"), 700);
    auto conn = server::Open(Path("big.sqlite"), true);
    // The demo hospital's persons, then the filler's.
    EXPECT_EQ(Count(*conn, QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster")), DemoPersons() + 700);
    const int visits = Count(*conn, QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE IDNum LIKE '3%'"));
    EXPECT_EQ(visits, 700);
    EXPECT_EQ(Count(*conn, QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient O JOIN PATIENT_DATA..tbOutPatientHistory H "
                                          "ON H.IDNum = O.IDNum JOIN PATIENT_DATA..tbMaster M ON M.HospNum = O.HospNum "
                                          "WHERE O.IDNum LIKE '3%'")),
              visits);
    const int registered = Count(*conn, QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERMaster WHERE IDNum LIKE '3%'"));
    EXPECT_GT(registered, visits / 2);
    EXPECT_LT(registered, visits);
    EXPECT_GT(Count(*conn, QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE RecordStatus = 'R'")), 0);
    EXPECT_GT(Count(*conn, QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE DcrDate IS NOT NULL")), visits / 2);
    EXPECT_GT(Count(*conn, QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient O JOIN BUILD_FILE..tbCoCompany C "
                                          "ON C.AccountNum = O.AccountNum WHERE C.Class = 'P' AND O.LOANum <> ''")),
              0);
    // Open visits are those of the last twelve hours; nothing is dated after the server clock.
    EXPECT_EQ(Count(*conn, QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE DcrDate IS NULL AND RecordStatus <> 'R' "
                                          "AND DATEDIFF(hh, AdmDate, GETDATE()) >= 12")),
              0);
    EXPECT_EQ(Count(*conn, QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE AdmDate > GETDATE() OR DcrDate > GETDATE()")), 0);
    EXPECT_GT(Count(*conn, QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster WHERE LastName = 'dela cruz'")), 0);
    conn.reset();

    // The program's log-in opens the file and signs the demo nurse in (the key and seed of the shipped
    // LoginSettings.ini, which the demo hospital keeps its access codes for).
    Quorix_User::LoginSettings settings;
    settings.programFolder = ProgramFolder();
    settings.embeddedFile = Path("big.sqlite");
    settings.accessCode = {QStringLiteral("WINDHARBORLUX"), 90};
    Quorix_User::clsCurrentuser login(settings);
    login.PasswordDeptCode = QStringLiteral("33");
    login.OpenConnection();
    EXPECT_TRUE(login.SignIn(QStringLiteral("ERNURSE"), QStringLiteral("demo2026")));
}

TEST_F(FillHospitalTest, TheSameSeedMakesTheSameHospital)
{
    fill::FillHospital(Path("a.sqlite"), 200, 7);
    fill::FillHospital(Path("b.sqlite"), 200, 7);
    fill::FillHospital(Path("c.sqlite"), 200, 8);
    const QByteArray a = Digest(*server::Open(Path("a.sqlite"), false));
    EXPECT_EQ(Digest(*server::Open(Path("b.sqlite"), false)), a);
    EXPECT_NE(Digest(*server::Open(Path("c.sqlite"), false)), a);
}

TEST_F(FillHospitalTest, FillingTwiceAndRegisteringAfterwardsNeverRepeatsANumber)
{
    fill::FillHospital(Path("twice.sqlite"), 150);
    fill::FillHospital(Path("twice.sqlite"), 150);
    auto conn = server::Open(Path("twice.sqlite"), false);
    EXPECT_EQ(Count(*conn, QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster")), DemoPersons() + 300);
    const QString next = conn->Call(QStringLiteral("PATIENT_DATA..ER_NewIDNum"), {}, {QStringLiteral("@ERIDNum")})
                             .Output(QStringLiteral("@ERIDNum"))
                             .toString();
    EXPECT_TRUE(conn->Open(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {next + QStringLiteral("B")}).Eof());
    const QString erNum = conn->Call(QStringLiteral("PATIENT_DATA..ER_NewERNum"), {}, {QStringLiteral("@ERNum")})
                              .Output(QStringLiteral("@ERNum"))
                              .toString();
    EXPECT_TRUE(conn->Open(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbERMaster WHERE ERNum = ?"), {erNum}).Eof());
}

}  // namespace
