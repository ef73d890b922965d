// The embedded server's scalar functions, answering from the rows of its tables.
#include "platform/db/DbError.h"
#include "tests/support/ErTest.h"

namespace {

class ServerFunctionsTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        // The visit tables with the columns these functions read; a schema that already has them keeps its own.
        Db().Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS PATIENT_DATA..tbOutPatient "
                                    "(IDNum VARCHAR(15), HospNum VARCHAR(15), AdmDate DATETIME, RecordStatus VARCHAR(1))"));
        Db().Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS PATIENT_DATA..tbPatient "
                                    "(IDNum VARCHAR(15), HospNum VARCHAR(15), AdmDate DATETIME)"));
    }

    void AddVisit(const QString& table, const QString& idNum, const QString& hospNum, const QDateTime& admDate,
                  const QString& recordStatus = {})
    {
        QVariantMap row{{"IDNum", idNum}, {"HospNum", hospNum}, {"AdmDate", admDate}};
        if (!recordStatus.isEmpty())
            row.insert(QStringLiteral("RecordStatus"), recordStatus);
        InsertRow(table, row);
    }

    void AddMarkUp(const QString& patientType, const QString& kind, const QString& itemId, double markUp)
    {
        InsertRow(QStringLiteral("PATIENT_DATA..tbVAMarkUp"),
                  {{"PatientType", patientType}, {"ItemKind", kind}, {"ItemID", itemId}, {"MarkUp", markUp}});
    }
};

TEST_F(ServerFunctionsTest, VAMarkUpIsTheItemsOwnElseItsKindsForThePatientType)
{
    AddMarkUp("O", "PRC", "", 0.2);
    AddMarkUp("I", "PRC", "", 0.25);
    AddMarkUp("O", "INV", "", 0.1);
    AddMarkUp("O", "INV", "MED001", 0.05);
    const struct {
        const char* patientType;
        const char* kind;
        const char* itemCode;
        const char* markUp;  // as the caller reads MarkUp; empty for NULL
    } cases[] = {
        {"O", "PRC", "", "0.2"},      {"I", "PRC", "", "0.25"},      {"o", "prc", "", "0.2"},
        {"O", "INV", "MED001", "0.05"}, {"O", "INV", "MED002", "0.1"}, {"I", "INV", "MED001", ""},
        {"O", "PRC", "MED001", "0.2"},  {"X", "PRC", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.patientType) + "/" + c.kind + "/" + c.itemCode);
        db::Recordset rs = Db().Open(QStringLiteral("Select PATIENT_DATA.dbo.fn_GetVAMarkUp(?, ?, ?) As MarkUp"),
                                     {c.patientType, c.kind, c.itemCode});
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.Text(QStringLiteral("MarkUp")).toStdString(), c.markUp);
    }
}

TEST_F(ServerFunctionsTest, APatientIsOldOnlyAfterAVisitBeforeTheDaysStart)
{
    const QDateTime today = FixedNow();
    AddVisit("PATIENT_DATA..tbOutPatient", "1001B", "H100", today.addDays(-1));       // ER visit yesterday
    AddVisit("PATIENT_DATA..tbOutPatient", "1002B", "H200", today.addSecs(-3600));    // first visit this morning
    AddVisit("PATIENT_DATA..tbOutPatient", "1003B", "H300", today.addMonths(-1), "R");  // a revoked registration
    AddVisit("PATIENT_DATA..tbPatient", "2001", "H400", today.addYears(-1));          // an admission last year
    AddVisit("PATIENT_DATA..tbOutPatient", "1004B", "H600", today.addDays(3));        // booked ahead
    const struct {
        const char* hospNum;
        const char* isNew;
    } cases[] = {{"H100", "N"}, {"H200", "Y"}, {"H300", "Y"}, {"H400", "N"}, {"H500", "Y"}, {"H600", "Y"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hospNum);
        db::Recordset rs = Db().Open(QStringLiteral("SELECT STATION.DBO.fn_isNewPatient(GETDATE(), ?) AS isNew"), {c.hospNum});
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.Text(QStringLiteral("isNew")).toStdString(), c.isNew);
    }
    // The date given decides: yesterday's visit does not come before yesterday.
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT STATION.DBO.fn_isNewPatient(?, 'H100') AS isNew"), {today.addDays(-1)})
                  .Text(0),
              "Y");
}

TEST_F(ServerFunctionsTest, ADateThatIsNoDateFailsWithTheServersText)
{
    const QString sql = QStringLiteral("SELECT STATION.DBO.fn_isNewPatient('garbage', 'H100') AS isNew");
    try {
        Db().Open(sql);
        ADD_FAILURE() << "accepted";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.ServerText().contains(QLatin1String("Conversion failed"))) << e.what();
        EXPECT_EQ(e.Statement(), sql);
    }
}

}  // namespace

namespace {

// LIKE as the hospital server matches: its character classes, and letter case folded for every letter as
// its = does, so that a search typed in small letters finds a name stored in capitals.
TEST_F(ServerFunctionsTest, LikeMatchesAsTheHospitalServer)
{
    Db().Execute(QStringLiteral("CREATE TABLE PATIENT_DATA..tbNames (Name VARCHAR(50))"));
    InsertRow(QStringLiteral("PATIENT_DATA..tbNames"), {{"Name", QStringLiteral("PE\u00D1A")}});
    struct Case {
        const char* text;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"PE\u00D1A", "pe\u00F1a", true},   {"PE\u00D1A", "pe\u00F1%", true},   {"\u00C9LODIE", "\u00E9lo_ie", true},
        {"SANTOS", "[A-Z]ANTOS", true},     {"1ANTOS", "[A-Z]ANTOS", false},    {"SANTOS", "[^0-9]%", true},
        {"9SANTOS", "[^0-9]%", false},      {"CRUZ", "[bcd]ruz", true},         {"CRUZ", "[^c]ruz", false},
        {"50%", "50[%]", true},             {"500", "50[%]", false},            {"A_B", "a\\_b", true},
        {"AXB", "a\\_b", false},            {"REYES", "%e%e%", true},           {"REYES", "r%x", false},
        {"[X", "[X", true},                 {"", "%", true},                    {"AB", "_", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " LIKE " + c.pattern);
        const QString sql = QString::fromUtf8(c.pattern).contains(u'\\')
                                ? QStringLiteral("SELECT CASE WHEN ? LIKE ? ESCAPE '\\' THEN 1 ELSE 0 END")
                                : QStringLiteral("SELECT CASE WHEN ? LIKE ? THEN 1 ELSE 0 END");
        EXPECT_EQ(Db().Open(sql, {QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)}).Int(0), c.matches ? 1 : 0);
    }
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbNames WHERE Name LIKE ?"), {QStringLiteral("pe\u00F1a%")})
                  .Int(0),
              1);
}

}  // namespace
