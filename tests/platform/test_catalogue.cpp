// A hospital's server that lacks a table or column: the failure reads as SQL Server words it, the catalogue
// says what the server holds (asked once per connection), and a failure for a table or column the program
// assumes says which one the server lacks.
#include "platform/db/Catalogue.h"
#include "platform/db/DbError.h"
#include "platform/db/UnknownNames.h"
#include "tests/support/ErTest.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

class CatalogueTest : public ErTest {
protected:
    // The server's text for the statement's failure; empty when it runs.
    QString FailureOf(const QString& sql)
    {
        try {
            Db().Open(sql);
        } catch (const db::DbError& error) {
            return error.ServerText();
        }
        return {};
    }
};

TEST_F(CatalogueTest, AnUnknownTableOrColumnFailsInSqlServersWords)
{
    const struct {
        const char* sql;
        const char* text;
    } cases[] = {
        {"SELECT NoSuchColumn FROM STATION..tbNurseNotes", "Invalid column name 'NoSuchColumn'."},
        {"SELECT N.NoSuchColumn FROM STATION..tbNurseNotes N", "Invalid column name 'NoSuchColumn'."},
        {"SELECT TransNum FROM STATION..tbNurseNotes WHERE NoSuchColumn = 1", "Invalid column name 'NoSuchColumn'."},
        {"INSERT INTO STATION..tbNurseNotes (NoSuchColumn) VALUES (1)", "Invalid column name 'NoSuchColumn'."},
        {"UPDATE STATION..tbNurseNotes SET NoSuchColumn = 1", "Invalid column name 'NoSuchColumn'."},
        {"SELECT 1 FROM STATION..tbNoSuchTable", "Invalid object name 'STATION..tbNoSuchTable'."},
        {"DELETE FROM Station..tbNoSuchTable", "Invalid object name 'STATION..tbNoSuchTable'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const QString failure = FailureOf(QLatin1String(c.sql));
        EXPECT_EQ(failure, QLatin1String(c.text));
        EXPECT_EQ(db::unknown_names::UnknownColumn(failure) + db::unknown_names::UnknownObject(failure),
                  failure.section(u'\'', 1, 1));
    }
    // The hospital's driver puts its own prefixes before the server's words.
    EXPECT_EQ(db::unknown_names::UnknownColumn(
                  QStringLiteral("[Microsoft][ODBC Driver 17 for SQL Server][SQL Server]Invalid column name 'IDNum'.")),
              "IDNum");
}

TEST_F(CatalogueTest, TheCatalogueIsAskedOncePerConnection)
{
    EXPECT_TRUE(db::ServerHasTable(Db(), QStringLiteral("STATION..tbNurseNotes")));
    EXPECT_TRUE(db::ServerHasTable(Db(), QStringLiteral("station.dbo.TBNURSENOTES")));
    EXPECT_FALSE(db::ServerHasTable(Db(), QStringLiteral("STATION..tbNoSuchTable")));
    EXPECT_TRUE(db::ServerHasColumn(Db(), QStringLiteral("STATION..tbNurseNotes"), QStringLiteral("idnum")));
    EXPECT_FALSE(db::ServerHasColumn(Db(), QStringLiteral("STATION..tbNurseNotes"), QStringLiteral("NoSuchColumn")));
    EXPECT_FALSE(db::ServerHasColumn(Db(), QStringLiteral("STATION..tbNoSuchTable"), QStringLiteral("IDNum")));
    EXPECT_TRUE(db::ServerHasColumns(Db(), QStringLiteral("STATION..tbNurseNotes"), {QStringLiteral("IDNum"), QStringLiteral("TransNum")}));
    EXPECT_FALSE(db::ServerHasColumns(Db(), QStringLiteral("STATION..tbNurseNotes"), {QStringLiteral("IDNum"), QStringLiteral("NoSuch")}));

    // What the server held when this sign-in first asked stands for the sign-in; the next one asks again.
    build::DropColumn(Db(), QStringLiteral("STATION..tbNurseNotes"), QStringLiteral("IDNum"));
    EXPECT_TRUE(db::ServerHasColumn(Db(), QStringLiteral("STATION..tbNurseNotes"), QStringLiteral("IDNum")));
    const auto next = OpenSecondWorkstation();
    EXPECT_FALSE(db::ServerHasColumn(*next, QStringLiteral("STATION..tbNurseNotes"), QStringLiteral("IDNum")));
}

// A statement that needs an assumed table or column the server lacks says which, in one message; a missing
// name the documentation gives keeps the server's own words.
TEST_F(CatalogueTest, AFailureForAnAssumedNameSaysWhichTheServerLacks)
{
    build::DropColumn(Db(), QStringLiteral("STATION..tbNurseNotes"), QStringLiteral("IDNum"));
    build::DropColumn(Db(), QStringLiteral("PATIENT_DATA..tbOutPatient"), QStringLiteral("OPDStatus"));
    build::DropColumn(Db(), QStringLiteral("STATION..tbNurseNotes"), QStringLiteral("Notes"));
    Db().Execute(QStringLiteral("DROP TABLE STATION..tbOPDToERReferral"));
    const QString notesIdNum = db::LacksColumnText(QStringLiteral("STATION..tbNurseNotes"), QStringLiteral("IDNum"));
    const struct {
        const char* sql;
        QString text;
    } cases[] = {
        {"SELECT IDNum FROM Station..tbNurseNotes WHERE TransNum = 1", notesIdNum},
        {"DELETE STATION..tbNurseNotes WHERE TransNum = 1 AND IDNum = '1B'", notesIdNum},
        // The column of the alias's table, though the other table has a column of that name.
        {"SELECT O.OPDStatus FROM PATIENT_DATA..tbOutPatient O JOIN PATIENT_DATA..tbERMaster E ON E.IDNum = O.IDNum",
         db::LacksColumnText(QStringLiteral("PATIENT_DATA..tbOutPatient"), QStringLiteral("OPDStatus"))},
        {"SELECT 1 FROM STATION..tbOPDToERReferral WHERE HospNum = '1'", db::LacksTableText(QStringLiteral("STATION..tbOPDToERReferral"))},
        {"SELECT Notes FROM STATION..tbNurseNotes", db::unknown_names::InvalidColumnText(QStringLiteral("Notes"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(FailureOf(QLatin1String(c.sql)), c.text);
    }
    EXPECT_EQ(notesIdNum, "The hospital's server has no column IDNum in STATION..tbNurseNotes, which this program needs.");
}

}  // namespace
