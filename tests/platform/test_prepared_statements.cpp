// Statements run again reuse their translation and prepared query, never past a change of database or schema.
#include "platform/db/DbError.h"
#include "platform/db/PreparedStatements.h"
#include "tests/support/ErTest.h"

namespace {

class PreparedStatementsTest : public ErTest {
protected:
    QString First(db::Connection& conn, const QString& sql) { return conn.Open(sql).Text(0); }
};

TEST_F(PreparedStatementsTest, AStatementRunAfterUseReadsTheNewCurrentDatabasesTable)
{
    for (const char* database : {"PATIENT_DATA", "STATION"}) {
        Db().Execute(QStringLiteral("CREATE TABLE %1..tbSameName (Owner VARCHAR(20))").arg(QLatin1String(database)));
        Db().Execute(QStringLiteral("INSERT INTO %1..tbSameName VALUES (?)").arg(QLatin1String(database)),
                     {QString::fromLatin1(database)});
    }
    const QString bare = QStringLiteral("SELECT Owner FROM tbSameName");
    for (const char* database : {"PATIENT_DATA", "STATION", "PATIENT_DATA"}) {
        SCOPED_TRACE(database);
        Db().Execute(QStringLiteral("USE %1").arg(QLatin1String(database)));
        EXPECT_EQ(First(Db(), bare), QString::fromLatin1(database));
        EXPECT_EQ(First(Db(), bare), QString::fromLatin1(database));
    }
}

TEST_F(PreparedStatementsTest, AStatementRunAfterTheSchemaChangedSeesTheNewSchema)
{
    Db().Execute(QStringLiteral("CREATE TABLE PATIENT_DATA..tbGrowing (IdNum VARCHAR(11), LastName VARCHAR(40))"));
    Db().Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbGrowing VALUES ('1B', 'REYES')"));
    const QString all = QStringLiteral("SELECT * FROM PATIENT_DATA..tbGrowing");
    const QString named = QStringLiteral("SELECT LastName, IdNum FROM PATIENT_DATA..tbGrowing");
    EXPECT_EQ(Db().Open(all).FieldCount(), 2);
    EXPECT_EQ(First(Db(), named), "REYES");

    // This workstation adds a column: its statements see it.
    Db().Execute(QStringLiteral("ALTER TABLE PATIENT_DATA..tbGrowing ADD Remarks VARCHAR(20)"));
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbGrowing SET Remarks = 'first'"));
    db::Recordset rs = Db().Open(all);
    ASSERT_EQ(rs.FieldCount(), 3);
    EXPECT_EQ(rs.Text(QStringLiteral("Remarks")), "first");

    // Another workstation adds one more, and then builds the table again with its columns in another order.
    auto other = OpenSecondWorkstation();
    other->Execute(QStringLiteral("ALTER TABLE PATIENT_DATA..tbGrowing ADD Ward VARCHAR(20) DEFAULT 'ER'"));
    rs = Db().Open(all);
    ASSERT_EQ(rs.FieldCount(), 4);
    EXPECT_EQ(rs.Text(QStringLiteral("Ward")), "ER");
    EXPECT_EQ(rs.Text(3), "ER");
    other->Execute(QStringLiteral("DROP TABLE PATIENT_DATA..tbGrowing"));
    other->Execute(QStringLiteral("CREATE TABLE PATIENT_DATA..tbGrowing (LastName VARCHAR(40), IdNum VARCHAR(11))"));
    other->Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbGrowing VALUES ('SANTOS', '2B')"));
    rs = Db().Open(named);
    EXPECT_EQ(rs.Text(QStringLiteral("LastName")), "SANTOS");
    EXPECT_EQ(rs.Text(QStringLiteral("IdNum")), "2B");
    EXPECT_EQ(Db().Open(all).FieldCount(), 2);
}

TEST_F(PreparedStatementsTest, AStarReadAfterItsTableWasBuiltAgainNamesTheNewColumns)
{
    // As wide as before, but in another order: the names kept from the last run no longer fit.
    Db().Execute(QStringLiteral("CREATE TABLE PATIENT_DATA..tbRebuilt (IdNum VARCHAR(11), LastName VARCHAR(40))"));
    Db().Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbRebuilt VALUES ('1B', 'REYES')"));
    const QString all = QStringLiteral("SELECT * FROM PATIENT_DATA..tbRebuilt");
    EXPECT_EQ(Db().Open(all).Text(QStringLiteral("LastName")), "REYES");
    auto other = OpenSecondWorkstation();
    other->Execute(QStringLiteral("DROP TABLE PATIENT_DATA..tbRebuilt"));
    other->Execute(QStringLiteral("CREATE TABLE PATIENT_DATA..tbRebuilt (LastName VARCHAR(40), IdNum VARCHAR(11))"));
    other->Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbRebuilt VALUES ('SANTOS', '2B')"));
    const db::Recordset rs = Db().Open(all);
    EXPECT_EQ(rs.FieldName(0), "LastName");
    EXPECT_EQ(rs.Text(QStringLiteral("LastName")), "SANTOS");
    EXPECT_EQ(rs.Text(QStringLiteral("IdNum")), "2B");
}

TEST_F(PreparedStatementsTest, AStatementThatFoundNoTableFindsItOnceAnotherWorkstationMadeIt)
{
    Db().Execute(QStringLiteral("USE PATIENT_DATA"));
    const QString bare = QStringLiteral("SELECT COUNT(*) FROM tbLater");
    EXPECT_THROW(Db().Open(bare), db::DbError);
    EXPECT_THROW(Db().Open(bare), db::DbError);
    auto other = OpenSecondWorkstation();
    other->Execute(QStringLiteral("CREATE TABLE PATIENT_DATA..tbLater (IdNum VARCHAR(11))"));
    other->Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbLater VALUES ('1B')"));
    EXPECT_EQ(First(Db(), bare), "1");
}

TEST_F(PreparedStatementsTest, TransactionsAndFailuresLeaveKeptStatementsReusable)
{
    Db().Execute(QStringLiteral("CREATE TABLE PATIENT_DATA..tbKept (IdNum VARCHAR(11) PRIMARY KEY)"));
    const QString insert = QStringLiteral("INSERT INTO PATIENT_DATA..tbKept VALUES (?)");
    for (int round = 0; round < 3; ++round) {
        db::Transaction outer(Db());
        Db().Execute(insert, {QStringLiteral("%1A").arg(round)});
        {
            db::Transaction inner(Db());
            Db().Execute(insert, {QStringLiteral("%1B").arg(round)});
        }  // rolled back
        EXPECT_THROW(Db().Execute(insert, {QStringLiteral("%1A").arg(round)}), db::DbError);  // the key is taken
        EXPECT_THROW(Db().Execute(insert), db::DbError);  // no value for the '?'
        outer.Commit();
    }
    EXPECT_EQ(CountRows(QStringLiteral("PATIENT_DATA..tbKept")), 3);
    // Another workstation can write at once: no kept statement holds the file.
    auto other = OpenSecondWorkstation();
    EXPECT_EQ(other->Execute(insert, {"9Z"}), 1);
}

// A statement is known again by where its text lies only while that text is the same: a text changed in
// place after it ran runs as it now reads, each time.
TEST_F(PreparedStatementsTest, AStatementsTextChangedInPlaceRunsAsItNowReads)
{
    QString sql = QString::fromLatin1("SELECT 'A' AS Letter");
    for (const char16_t letter : {u'A', u'B', u'C', u'B', u'A'}) {
        sql[8] = QChar(letter);
        EXPECT_EQ(First(Db(), sql), QString(QChar(letter)));
        EXPECT_EQ(First(Db(), sql), QString(QChar(letter)));
    }
}

TEST(PreparedStatementsRulesTest, StatementsThatChangeTheSchemaAreKnownByTheirFirstWord)
{
    EXPECT_TRUE(db::PreparedStatements::ChangesSchema(QStringLiteral("CREATE TABLE x (a)")));
    EXPECT_TRUE(db::PreparedStatements::ChangesSchema(QStringLiteral("alter table x add b")));
    EXPECT_TRUE(db::PreparedStatements::ChangesSchema(QStringLiteral("DROP INDEX i")));
    EXPECT_FALSE(db::PreparedStatements::ChangesSchema(QStringLiteral("SELECT created FROM x")));
    EXPECT_FALSE(db::PreparedStatements::ChangesSchema(QStringLiteral("CREATED")));
}

}  // namespace
