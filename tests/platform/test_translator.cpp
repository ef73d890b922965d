// The T-SQL subset, statement by statement, run against the embedded server.
#include <QDateTime>

#include "platform/db/DbError.h"
#include "tests/support/ErTest.h"

namespace {

struct Case {
    const char* sql;
    QVariantList params;
    QString expected;  // the first row's first column, as text
};

class TranslatorTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        Db().Execute(QStringLiteral(
            "CREATE TABLE PATIENT_DATA..tbProbe (IdNum VARCHAR(11), LastName VARCHAR(40), FirstName VARCHAR(40), "
            "AdmDate DATETIME, Amount MONEY, Remarks VARCHAR(200))"));
        const QString insert = QStringLiteral("INSERT INTO PATIENT_DATA..tbProbe VALUES (?, ?, ?, ?, ?, ?)");
        Db().Execute(insert, {"1B", "DELA CRUZ", "JUAN", QDateTime(QDate(2026, 12, 1), QTime(8, 15)), 100, "OK"});
        Db().Execute(insert, {"2B", "SANTOS", "MARIA", QDateTime(QDate(2026, 12, 10), QTime(22, 5)), 25.5, QVariant()});
        Db().Execute(insert, {"3B", "REYES", "JOSE", QDateTime(QDate(2025, 1, 31), QTime(0, 0)), 40, "O'HARA"});
        InsertRow(QStringLiteral("PATIENT_DATA..tbVAMarkUp"),
                  {{"PatientType", "O"}, {"ItemKind", "PRC"}, {"ItemID", ""}, {"MarkUp", 0.25}});
    }

    QString FirstValue(const QString& sql, const QVariantList& params)
    {
        db::Recordset rs = Db().Open(sql, params);
        return rs.Eof() ? QStringLiteral("<no row>") : rs.Text(0);
    }
};

TEST_F(TranslatorTest, StatementsOfTheSubsetAnswerAsTheHospitalServerWould)
{
    const Case cases[] = {
        {"SELECT GETDATE()", {}, "2026-12-14 09:30:00"},
        {"SELECT CONVERT(VARCHAR(10), GETDATE(), 101)", {}, "12/14/2026"},
        {"select convert(varchar(10), AdmDate, 101) from patient_data..tbProbe where IdNum = ?", {"1B"}, "12/01/2026"},
        {"SELECT CONVERT(VARCHAR(8), AdmDate, 108) FROM Patient_Data..tbProbe WHERE IdNum = '2B'", {}, "22:05:00"},
        {"SELECT CONVERT(VARCHAR(20), AdmDate, 100) FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'", {}, "Dec  1 2026  8:15AM"},
        {"SELECT CONVERT(VARCHAR(10), AdmDate, 111) FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'", {}, "2026/12/01"},
        {"SELECT CONVERT(VARCHAR(8), AdmDate, 112) FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'", {}, "20261201"},
        {"SELECT CONVERT(VARCHAR(19), AdmDate, 120) FROM PATIENT_DATA..tbProbe WHERE IdNum = '2B'", {}, "2026-12-10 22:05:00"},
        {"SELECT CONVERT(VARCHAR(10), AdmDate, 103) FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'", {}, "01/12/2026"},
        {"SELECT CONVERT(VARCHAR(12), AdmDate, 107) FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'", {}, "Dec 01, 2026"},
        {"SELECT CONVERT(DATETIME, '12/14/2026 10:05 PM')", {}, "2026-12-14 22:05:00"},
        {"SELECT CAST('2026-01-05' AS DATETIME)", {}, "2026-01-05 00:00:00"},
        {"SELECT CONVERT(INT, Amount) FROM PATIENT_DATA..tbProbe WHERE IdNum = '2B'", {}, "25"},
        {"SELECT CAST(Amount AS VARCHAR(10)) FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'", {}, "100"},
        {"SELECT ISNULL(Remarks, 'none') FROM PATIENT_DATA..tbProbe WHERE IdNum = '2B'", {}, "none"},
        {"SELECT TOP 1 IdNum FROM PATIENT_DATA..tbProbe ORDER BY IdNum DESC", {}, "3B"},
        {"SELECT TOP (2) IdNum FROM PATIENT_DATA..tbProbe ORDER BY AdmDate", {}, "3B"},
        {"SELECT COUNT(*) FROM (SELECT TOP 2 IdNum FROM PATIENT_DATA..tbProbe ORDER BY IdNum) X", {}, "2"},
        {"SELECT COUNT(*) FROM (SELECT TOP ? IdNum FROM PATIENT_DATA..tbProbe WHERE IdNum <> ?) X", {1, "9B"}, "1"},
        {"SELECT DISTINCT TOP 1 LastName FROM PATIENT_DATA..tbProbe WHERE Amount > ? ORDER BY LastName", {30}, "DELA CRUZ"},
        {"SELECT LastName + ', ' + FirstName FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'", {}, "DELA CRUZ, JUAN"},
        {"SELECT Isnull(LastName,'')+ ', '+Isnull(FirstName,'') AS [User Name] FROM PATIENT_DATA..tbProbe WHERE IdNum='3B'", {}, "REYES, JOSE"},
        {"SELECT FirstName + ' ' + LastName + ' ' + IdNum FROM PATIENT_DATA..tbProbe WHERE IdNum = '2B'", {}, "MARIA SANTOS 2B"},
        {"SELECT RTRIM(LastName) + IdNum FROM PATIENT_DATA..tbProbe WHERE IdNum = '3B'", {}, "REYES3B"},
        {"SELECT (LastName + '/') + IdNum FROM PATIENT_DATA..tbProbe WHERE IdNum = '3B'", {}, "REYES/3B"},
        {"SELECT CONCAT(LastName, IdNum) FROM PATIENT_DATA..tbProbe WHERE IdNum = '3B'", {}, "REYES3B"},
        {"SELECT Amount + 1 FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'", {}, "101"},
        {"SELECT Amount + ? FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'", {"5"}, "105"},
        {"SELECT IdNum + ? + FirstName FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'", {"-"}, "1B-JUAN"},
        {"SELECT Amount * 2 + 1 FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'", {}, "201"},
        {"SELECT Amount - 1 + 1 FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'", {}, "100"},
        {"SELECT 2 + Amount * 2 FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'", {}, "202"},
        {"SELECT Amount + Amount FROM PATIENT_DATA..tbProbe WHERE IdNum = '2B'", {}, "51"},
        {"SELECT Amount / 8 FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'", {}, "12.5"},
        {"SELECT CASE WHEN Amount > 50 THEN 'BIG' ELSE 'SMALL' END + '!' FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'", {}, "BIG!"},
        {"SELECT DATEDIFF(day, AdmDate, GETDATE()) FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'", {}, "13"},
        {"SELECT DATEDIFF(dd, AdmDate, GETDATE()) FROM PATIENT_DATA..tbProbe WHERE IdNum = '2B'", {}, "4"},
        {"SELECT DATEDIFF(yy, '2000-12-15', GETDATE())", {}, "26"},
        {"SELECT DATEDIFF(month, AdmDate, GETDATE()) FROM PATIENT_DATA..tbProbe WHERE IdNum = '3B'", {}, "23"},
        {"SELECT DATEDIFF(hour, AdmDate, GETDATE()) FROM PATIENT_DATA..tbProbe WHERE IdNum = '2B'", {}, "83"},
        {"SELECT DATEDIFF(minute, '2026-12-14 09:00:59', GETDATE())", {}, "30"},
        {"SELECT DATEADD(month, 1, AdmDate) FROM PATIENT_DATA..tbProbe WHERE IdNum = '3B'", {}, "2025-02-28 00:00:00"},
        {"SELECT DATEADD(dd, -14, GETDATE())", {}, "2026-11-30 09:30:00"},
        {"SELECT DATEADD(hh, 2, ?)", {QDateTime(QDate(2026, 12, 31), QTime(23, 0))}, "2027-01-01 01:00:00"},
        {"SELECT DATEPART(hh, GETDATE())", {}, "9"},
        {"SELECT DATEPART(dw, GETDATE())", {}, "2"},
        {"SELECT DATENAME(month, GETDATE())", {}, "December"},
        {"SELECT YEAR(AdmDate) FROM PATIENT_DATA..tbProbe WHERE IdNum = '3B'", {}, "2025"},
        {"SELECT GETDATE() - 1", {}, "2026-12-13 09:30:00"},
        {"SELECT LEN('abc  ')", {}, "3"},
        {"SELECT LEN(Remarks) FROM PATIENT_DATA..tbProbe WHERE IdNum = '2B'", {}, ""},
        {"SELECT LEFT(LastName, 4) FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'", {}, "DELA"},
        {"SELECT RIGHT(IdNum, 1) FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'", {}, "B"},
        {"SELECT SUBSTRING('ABCDEF', 2, 3)", {}, "BCD"},
        {"SELECT CHARINDEX('cruz', LastName) FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'", {}, "6"},
        {"SELECT Host_Name()", {}, "TEST-STATION"},
        {"SELECT N'Ma\u00f1alac'", {}, QStringLiteral("Ma\u00f1alac")},
        {"SELECT 0x4f4B", {}, "OK"},
        {"SELECT Remarks FROM PATIENT_DATA..tbProbe WITH (NOLOCK) WHERE IdNum = '3B'", {}, "O'HARA"},
        {"SELECT p.Remarks FROM PATIENT_DATA..tbProbe p (NOLOCK) WHERE p.IdNum = '3B'", {}, "O'HARA"},
        {"SELECT Remarks FROM PATIENT_DATA..tbProbe WHERE Remarks = 'o''hara'", {}, "O'HARA"},
        {"SELECT IdNum FROM PATIENT_DATA..tbProbe WHERE LastName = 'santos   '", {}, "2B"},
        {"SELECT [IdNum] FROM [PATIENT_DATA]..[tbProbe] WHERE FirstName = ?", {"jose"}, "3B"},
        {"SELECT IdNum FROM PATIENT_DATA.dbo.tbProbe WHERE PATIENT_DATA..tbProbe.FirstName = 'MARIA'", {}, "2B"},
        {"SELECT COUNT(*) FROM PATIENT_DATA..tbProbe WHERE AdmDate < ?", {QDateTime(QDate(2026, 12, 2), QTime(0, 0))}, "2"},
        {"SELECT COUNT(*) FROM PATIENT_DATA..tbProbe WHERE AdmDate BETWEEN ? AND ?", {QDate(2026, 12, 1), QDate(2026, 12, 11)}, "2"},
        {"SELECT COUNT(*) FROM PATIENT_DATA..tbProbe WHERE CONVERT(VARCHAR(10), AdmDate, 101) = ?", {"12/10/2026"}, "1"},
        // A date column meets a date written as text as a date, not as text.
        {"SELECT COUNT(*) FROM PATIENT_DATA..tbProbe WHERE AdmDate BETWEEN '12/01/2026' AND '12/11/2026'", {}, "2"},
        {"SELECT COUNT(*) FROM PATIENT_DATA..tbProbe WHERE AdmDate >= ?", {"12/10/2026"}, "1"},
        {"SELECT IdNum FROM PATIENT_DATA..tbProbe WHERE AdmDate = '2026-12-01 08:15'", {}, "1B"},
        {"SELECT MAX(AdmDate) FROM PATIENT_DATA..tbProbe WHERE AdmDate < '1/1/2026'", {}, "2025-01-31 00:00:00"},
        {"SELECT DATEDIFF(day, NULL, GETDATE())", {}, ""},
        {"USE PATIENT_DATA; SELECT FirstName FROM tbProbe WHERE IdNum = '1B'", {}, "JUAN"},
        {"USE patient_data\nSELECT COUNT(1) as ParamCount FROM information_schema.parameters WHERE specific_name='ER_NewIDNum'", {}, "1"},
        {"USE STATION; select 1 from sys.procedures where name = ?", {"sp_nurse_get_cmremarks"}, "1"},
        {"USE PATIENT_DATA; select 1 from sys.procedures where name = ?", {"sp_Nurse_Get_CMRemarks"}, "<no row>"},
        // Named with their database, the lists leave the current database as it is.
        {"USE PATIENT_DATA; select 1 from STATION.sys.procedures where name = ?", {"sp_nurse_get_cmremarks"}, "1"},
        {"select 1 from patient_data.sys.procedures where name = ?", {"sp_Nurse_Get_CMRemarks"}, "<no row>"},
        {"USE STATION; SELECT COUNT(1) FROM PATIENT_DATA.information_schema.parameters WHERE specific_name = ?", {"ER_NewIDNum"}, "1"},
        // The server's own scalar functions.
        {"Select PATIENT_DATA.dbo.fn_GetVAMarkUp('O','PRC','') As MarkUp", {}, "0.25"},
        {"SELECT Amount * (1 + Patient_Data.DBO.fn_GetVAMarkUp(?, 'PRC', '')) FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'", {"O"}, "125"},
        // A block run only when the table has the column, decided when the batch runs.
        {"IF not COL_LENGTH('Patient_Data..tbProbe', 'Remarks') IS NULL  BEGIN  SELECT Remarks FROM PATIENT_DATA..tbProbe WHERE IdNum = ?  END ", {"3B"}, "O'HARA"},
        {"IF COL_LENGTH('PATIENT_DATA.dbo.tbProbe', 'NoSuchColumn') IS NOT NULL BEGIN SELECT 'ran' END", {}, "<no row>"},
        {"USE PATIENT_DATA; IF COL_LENGTH('tbprobe', 'remarks') IS NULL BEGIN SELECT 'missing' END; SELECT 'after'", {}, "after"},
        {"USE PATIENT_DATA; SELECT COL_LENGTH('dbo.tbProbe', 'IdNum')", {}, "11"},
        {"IF EXISTS (SELECT 1 FROM PATIENT_DATA..tbProbe WHERE IdNum = ?) BEGIN SELECT 'first'; SELECT CASE WHEN 1 = 1 THEN 'second' END END", {"2B"}, "second"},
        {"SELECT COL_LENGTH('PATIENT_DATA..tbNoSuchTable', 'IdNum')", {}, ""},
        // The word after a dropped hint stays a word of its own.
        {"SELECT B.FirstName FROM PATIENT_DATA..tbProbe A WITH (NOLOCK)Left Outer Join PATIENT_DATA..tbProbe B WITH (NOLOCK)ON A.IdNum = B.IdNum WHERE A.IdNum = '2B'", {}, "MARIA"},
        {"SELECT A.LastName FROM PATIENT_DATA..tbProbe A WITH (NOLOCK)WHERE A.IdNum = '3B'", {}, "REYES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            EXPECT_EQ(FirstValue(QString::fromUtf8(c.sql), c.params).toStdString(), c.expected.toStdString());
        } catch (const db::DbError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST_F(TranslatorTest, DateFunctionsRefuseATextThatIsNoDateWithTheServersMessage)
{
    const char* const statements[] = {
        "SELECT DATEDIFF(day, 'garbage', GETDATE())",
        "SELECT DATEDIFF(day, GETDATE(), Remarks) FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'",
        "SELECT DATEADD(day, 1, 'garbage')",
        "SELECT DATEPART(hh, 'garbage')",
        "SELECT DATENAME(month, 'garbage')",
        "SELECT YEAR('garbage')",
        "SELECT CONVERT(DATETIME, 'garbage')",
    };
    for (const char* sql : statements) {
        SCOPED_TRACE(sql);
        try {
            Db().Open(QString::fromUtf8(sql));
            ADD_FAILURE() << "accepted";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.ServerText().contains(QLatin1String("Conversion failed"))) << e.what();
        }
    }
}

TEST_F(TranslatorTest, WritesThroughTheSubsetChangeTheRightRows)
{
    EXPECT_EQ(Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbProbe SET Remarks = Remarks + ' (seen)' WHERE IdNum = ?"), {"1B"}), 1);
    EXPECT_EQ(FirstValue(QStringLiteral("SELECT Remarks FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'"), {}), "OK (seen)");
    EXPECT_EQ(Db().Execute(QStringLiteral("DELETE PATIENT_DATA..tbProbe WHERE IdNum = ?"), {"2B"}), 1);
    EXPECT_EQ(Db().Execute(QStringLiteral("USE PATIENT_DATA; DELETE FROM tbProbe WHERE IdNum = ?"), {"3B"}), 1);
    EXPECT_EQ(Db().Execute(QStringLiteral("USE PATIENT_DATA; INSERT INTO tbProbe (IdNum, LastName) VALUES (?, ?)"),
                           {"4B", "LIM"}),
              1);
    EXPECT_EQ(FirstValue(QStringLiteral("SELECT LastName FROM PATIENT_DATA..tbProbe WHERE IdNum = '4B'"), {}), "LIM");
    EXPECT_EQ(CountRows(QStringLiteral("PATIENT_DATA..tbProbe")), 2);
}

TEST_F(TranslatorTest, AGuardedWriteRunsOnlyWhileTheTableHasTheColumn)
{
    const QString guarded = QStringLiteral("IF not COL_LENGTH('Patient_Data..tbProbe', 'EmergencyLevel') IS NULL  BEGIN  "
                                           "Update PATIENT_DATA..tbProbe Set EmergencyLevel = ? where IDnum = ?  END ");
    EXPECT_EQ(Db().Execute(guarded, {"2", "1B"}), 0);
    Db().Execute(QStringLiteral("Alter Table PATIENT_DATA..tbProbe Add EmergencyLevel int"));
    EXPECT_EQ(Db().Execute(guarded, {"2", "1B"}), 1);
    EXPECT_EQ(FirstValue(QStringLiteral("SELECT EmergencyLevel FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'"), {}), "2");
    EXPECT_EQ(FirstValue(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbProbe WHERE EmergencyLevel IS NULL"), {}), "2");
}

TEST_F(TranslatorTest, StatementsOutsideTheSubsetFailQuotingTheStatement)
{
    const char* const outside[] = {
        "DECLARE @n INT",
        "SELECT @n",
        "SELECT * INTO PATIENT_DATA..tbCopy FROM PATIENT_DATA..tbProbe",
        "SELECT * FROM #work",
        "SELECT TOP 10 PERCENT IdNum FROM PATIENT_DATA..tbProbe",
        "SELECT CONVERT(VARCHAR(10), GETDATE(), 999)",
        "SELECT CONVERT(GEOGRAPHY, IdNum) FROM PATIENT_DATA..tbProbe",
        "SELECT DATEDIFF(fortnight, GETDATE(), GETDATE())",
        "SELECT NoSuchFunction(IdNum) FROM PATIENT_DATA..tbProbe",
        "SELECT IdNum FROM PATIENT_DATA..tbNoSuchTable",
        "SELECT 'unclosed",
        "SELECT IdNum FROM PATIENT_DATA..tbProbe CROSS APPLY PATIENT_DATA..tbProbe",
        "SET NOCOUNT ON",
        "IF 1 = 1 SELECT 1",
        "IF 1 = 1 BEGIN SELECT 1 END ELSE BEGIN SELECT 2 END",
        "IF 1 = 1 BEGIN USE STATION END",
        "IF 1 = 1 BEGIN SELECT 1",
        // A table hint with no statement around it.
        "(NOLOCK)",
        "SELECT 1; (NOLOCK)",
        "WITH (NOLOCK, ROWLOCK)",
    };
    for (const char* sql : outside) {
        SCOPED_TRACE(sql);
        try {
            Db().Open(QString::fromUtf8(sql));
            ADD_FAILURE() << "accepted";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.Statement(), QString::fromUtf8(sql));
            EXPECT_FALSE(e.ServerText().isEmpty());
        }
    }
}

TEST_F(TranslatorTest, UnknownServerFunctionsAndCatalogViewsFailWithTheServersText)
{
    const struct {
        const char* sql;
        const char* text;
    } cases[] = {
        {"SELECT LastName FROM PATIENT_DATA..tbProbe WHERE PATIENT_DATA.dbo.fn_NoSuchFunction(IdNum) = 1",
         "Cannot find either column \"dbo\" or the user-defined function or aggregate "
         "\"PATIENT_DATA.dbo.fn_NoSuchFunction\", or the name is ambiguous."},
        // A function of one database is no function of another.
        {"SELECT PATIENT_DATA.dbo.fn_isNewPatient(GETDATE(), '1')",
         "Cannot find either column \"dbo\" or the user-defined function or aggregate "
         "\"PATIENT_DATA.dbo.fn_isNewPatient\", or the name is ambiguous."},
        {"select 1 from sys.objects where name = 'tbProbe'", "Invalid object name 'sys.objects'."},
        {"select name from sys.tables", "Invalid object name 'sys.tables'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            Db().Open(QString::fromUtf8(c.sql));
            ADD_FAILURE() << "accepted";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.ServerText().toStdString(), c.text);
            EXPECT_EQ(e.Statement(), QString::fromUtf8(c.sql));
        }
    }
}

// The server's limits hold before anything is computed or allocated: no date wraps around, no text grows huge.
TEST_F(TranslatorTest, CountsAndLengthsPastTheServersLimitsFailWithItsError)
{
    const struct {
        const char* sql;
        const char* error;
    } cases[] = {
        {"SELECT DATEADD(day, 3000000000, GETDATE())", "Arithmetic overflow error converting expression to data type int."},
        {"SELECT DATEADD(year, 2147483647, GETDATE())", "Adding a value to a 'datetime' column caused an overflow."},
        {"SELECT DATEADD(year, 7974, GETDATE())", "Adding a value to a 'datetime' column caused an overflow."},
        {"SELECT DATEADD(month, -3000000, GETDATE())", "Adding a value to a 'datetime' column caused an overflow."},
        {"SELECT DATEADD(second, -2147483647, '1800-01-01')", "Adding a value to a 'datetime' column caused an overflow."},
        {"SELECT DATEADD(hh, 2147483647, AdmDate) FROM PATIENT_DATA..tbProbe", "Adding a value to a 'datetime' column caused an overflow."},
        {"SELECT STR(1, 2000000000)", "longer than 8000 characters"},
        {"SELECT REPLICATE('ab', 2000000000)", "longer than 8000 characters"},
        {"SELECT LEN(REPLICATE(REPLICATE('x', 8000), 8000))", "longer than 8000 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            Db().Open(QString::fromUtf8(c.sql));
            ADD_FAILURE() << "accepted";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.ServerText().contains(QString::fromUtf8(c.error))) << e.what();
        }
    }
    EXPECT_EQ(FirstValue(QStringLiteral("SELECT DATEADD(year, 7973, GETDATE())"), {}), "9999-12-14 09:30:00");
    EXPECT_EQ(FirstValue(QStringLiteral("SELECT STR(12.5, 6, 1)"), {}), "  12.5");
    EXPECT_EQ(FirstValue(QStringLiteral("SELECT REPLICATE('ab', 3)"), {}), "ababab");
}

TEST_F(TranslatorTest, BoundTextNeverChangesTheStatement)
{
    const QString hostile = QStringLiteral("x' OR '1'='1'; DROP TABLE PATIENT_DATA..tbProbe; --");
    EXPECT_EQ(FirstValue(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbProbe WHERE LastName = ?"), {hostile}), "0");
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbProbe SET Remarks = ? WHERE IdNum = '1B'"), {hostile});
    EXPECT_EQ(FirstValue(QStringLiteral("SELECT Remarks FROM PATIENT_DATA..tbProbe WHERE IdNum = '1B'"), {}), hostile);
    EXPECT_EQ(CountRows(QStringLiteral("PATIENT_DATA..tbProbe")), 3);
}

}  // namespace
