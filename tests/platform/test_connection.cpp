// The session connection: recordsets, transactions, several workstations on one file.
#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <thread>

#include "platform/db/ConnectionString.h"
#include "platform/db/DbError.h"
#include "platform/db/ParameterSizes.h"
#include "platform/db/ProcedureMarks.h"
#include "platform/db/StatementCount.h"
#include "platform/db/ServerClock.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/support/ErTest.h"

namespace {

class ConnectionTest : public ErTest {
protected:
    void Log(db::Connection& conn, const QString& remarks)
    {
        conn.Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) "
                                    "VALUES (?, GETDATE(), ?, ?, Host_Name(), ?)"),
                     {"1B", remarks, "NURSE1", "ER"});
    }
};

TEST_F(ConnectionTest, RecordsetReadsByNameAnyCaseAndPositionWithNullAsEmpty)
{
    InsertRow(QStringLiteral("STATION..tbStationLogs"), {{"Idnum", "7B"}, {"Remarks", QVariant()}, {"UserID", "N1"}});
    db::Recordset rs = Db().Open(QStringLiteral("SELECT Idnum, Remarks, LogID FROM STATION..tbStationLogs"));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text(QStringLiteral("IDNUM")), "7B");
    EXPECT_EQ(rs.Text(0), "7B");
    EXPECT_EQ(rs.Text(QStringLiteral("remarks")), "");
    EXPECT_EQ(rs.Number(QStringLiteral("Remarks")), 0);
    EXPECT_TRUE(rs.IsNull(QStringLiteral("Remarks")));
    EXPECT_EQ(rs.Number(QStringLiteral("LogID")), 1);
    EXPECT_THROW(rs.Value(QStringLiteral("NoSuchField")), db::DbError);
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_THROW(rs.Text(0), db::DbError);
    rs.Move(-1);
    EXPECT_THROW(rs.Text(0), db::DbError);
}

// A name is found again quickly by where its text lies, but a name whose text was changed where it lies
// (or another that came to lie there) is looked up by what it says.
TEST_F(ConnectionTest, ARecordsetFindsANameByWhatItSaysNotWhereItLies)
{
    const db::Recordset rs({QStringLiteral("IdNum"), QStringLiteral("Email"), QStringLiteral("IDNUM")},
                           {{QStringLiteral("7B"), QStringLiteral("a@b.c"), QStringLiteral("later")}});
    QString name = QString::fromLatin1("IdNum");
    const QChar* lies = name.constData();
    EXPECT_EQ(rs.Text(name), "7B");
    const struct {
        const char* text;
        int index;
    } others[] = {{"Email", 1}, {"idnum", 0}, {"Notes", -1}};
    for (const auto& other : others) {
        SCOPED_TRACE(other.text);
        for (int i = 0; i < 5; ++i)
            name[i] = QLatin1Char(other.text[i]);
        ASSERT_EQ(name.constData(), lies) << "the text must be changed where it lies";
        EXPECT_EQ(rs.FieldIndex(name), other.index);
    }
    EXPECT_EQ(rs.FieldIndex(QStringLiteral("IDNUM")), 0) << "a repeated name answers its first column";
}

// A value keeps its kind on its way to the server and back: an empty text is no NULL, a flag is 0/1, a date
// is the store's text, a number keeps its size and its fraction.
TEST_F(ConnectionTest, BoundValuesComeBackAsTheKindTheServerKeptThemAs)
{
    const struct {
        const char* name;
        QVariant bound;
        bool null;
        QMetaType::Type kind;
        QVariant read;
    } cases[] = {
        {"null text", QVariant(QString()), true, QMetaType::QString, {}},
        {"nothing", QVariant(), true, QMetaType::QString, {}},
        {"empty text", QVariant(QStringLiteral("")), false, QMetaType::QString, QStringLiteral("")},
        {"text beyond Latin", QVariant(QStringLiteral("Niño ’s 😀")), false, QMetaType::QString,
         QStringLiteral("Niño ’s 😀")},
        {"flag", QVariant(true), false, QMetaType::LongLong, qint64(1)},
        {"large number", QVariant(qint64(5000000000)), false, QMetaType::LongLong, qint64(5000000000)},
        {"fraction", QVariant(2.5), false, QMetaType::Double, 2.5},
        {"bytes", QVariant(QByteArray::fromHex("000178")), false, QMetaType::QByteArray, QByteArray::fromHex("000178")},
        {"date", QVariant(QDate(2026, 12, 14)), false, QMetaType::QString, QStringLiteral("2026-12-14 00:00:00")},
        {"no date", QVariant(QDateTime()), true, QMetaType::QString, {}},
        // Short texts of plain letters are bound from a buffer of their own; longer ones, or any other
        // letter, as text made for them.
        {"short code", QVariant(QStringLiteral("BD18")), false, QMetaType::QString, QStringLiteral("BD18")},
        {"plain text at the buffer's length", QVariant(QString(128, u'A')), false, QMetaType::QString, QString(128, u'A')},
        {"plain text past the buffer's length", QVariant(QString(129, u'B')), false, QMetaType::QString, QString(129, u'B')},
        {"short text ending beyond Latin", QVariant(QString(127, u'C') + u'ñ'), false, QMetaType::QString, QString(127, u'C') + u'ñ'},
        {"null number", QVariant(QMetaType::fromType<int>()), true, QMetaType::QString, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const db::Recordset rs = Db().Open(QStringLiteral("SELECT ? AS Value"), {c.bound});
        const QVariant value = rs.Value(0);
        EXPECT_EQ(value.isNull(), c.null);
        EXPECT_EQ(value.typeId(), int(c.kind));
        if (!c.null)
            EXPECT_EQ(value, c.read);
        else
            EXPECT_EQ(rs.Text(0), "");
    }
}

// A text read like the one above it in its column shares that one's text: every value still reads back
// as stored, down a column and across columns, whatever comes between (an empty text, a NULL, a number, a
// longer or shorter text of the same start).
TEST_F(ConnectionTest, RepeatedTextsDownAColumnReadBackAsStored)
{
    const QVariant null;  // binds NULL
    const QList<QVariantList> rows = {
        {"CBC", "HEMATOLOGY"},    {"CBC", "CBC"},       {"", "CBC"},          {"", ""},
        {null, ""},               {"CBC", null},        {"CBCX", "CBC"},      {"CBC", "CBCX"},
        {qint64(5), "5"},         {"5", qint64(5)},     {"Niño", "Niño"},     {"Niña", "Niño"},
        {"Niña", "HEMATOLOGY"},
    };
    QString statement;
    QVariantList bound;
    for (int r = 0; r < rows.size(); ++r) {
        statement += (r == 0 ? QStringLiteral("SELECT ? AS N, ? AS A, ? AS B") : QStringLiteral(" UNION ALL SELECT ?, ?, ?"));
        bound << r << rows[r][0] << rows[r][1];
    }
    db::Recordset rs = Db().Open(statement + QStringLiteral(" ORDER BY N"), bound);
    ASSERT_EQ(rs.RecordCount(), rows.size());
    for (int r = 0; r < rows.size(); ++r, rs.MoveNext())
        for (int c = 0; c < 2; ++c) {
            SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(r).arg(c).toStdString());
            const QVariant value = rs.Value(c + 1);
            const QVariant& stored = rows[r][c];
            EXPECT_EQ(value.isNull(), stored.isNull());
            EXPECT_EQ(value.typeId(), stored.isNull() ? int(QMetaType::QString) : stored.typeId());
            if (!stored.isNull()) {
                EXPECT_EQ(value, stored);
            }
        }
}

// A result's values read back in order at every size: the few kept in the result itself, the blocks after
// them and the edges between, whatever room was foreseen.
TEST(RecordsetTest, EveryValueOfAResultOfAnySizeReadsBackInItsPlace)
{
    const auto fields = std::make_shared<const db::FieldNames>(QStringList{QStringLiteral("N")});
    for (const qsizetype count : {0, 1, 15, 16, 17, 2063, 2064, 2065, 4112, 4113, 6000}) {
        for (const qsizetype foreseen : {qsizetype(0), qsizetype(1), count}) {
            SCOPED_TRACE(QStringLiteral("%1 values, %2 foreseen").arg(count).arg(foreseen).toStdString());
            db::RowValues values(foreseen);
            for (qsizetype i = 0; i < count; ++i)
                values.Append(i % 2 ? QVariant(qint64(i)) : QVariant(QString::number(i)));
            ASSERT_EQ(values.Size(), count);
            db::Recordset rs(fields, std::move(values));
            ASSERT_EQ(rs.RecordCount(), count);
            for (qsizetype i = 0; i < count; ++i, rs.MoveNext())
                ASSERT_EQ(rs.Number(0), double(i));
        }
    }
}

TEST(RecordsetTest, EachNameFindsItsFieldAmongManyInAnyCaseAndARepeatedNameItsFirst)
{
    QStringList columns;
    for (int i = 0; i < 40; ++i)
        columns.append(QStringLiteral("Field%1").arg(i));
    columns << QStringLiteral("IdNum") << QStringLiteral("idnum") << QStringLiteral("A\u00f1o");
    QList<QVariantList> rows;
    for (int r = 0; r < 2; ++r) {
        QVariantList row;
        for (int i = 0; i < columns.size(); ++i)
            row.append(QStringLiteral("r%1c%2").arg(r).arg(i));
        rows.append(row);
    }
    db::Recordset rs(columns, rows);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(rs.FieldIndex(QStringLiteral("FIELD%1").arg(i)), i);
        EXPECT_EQ(rs.FieldIndex(QStringLiteral("field%1").arg(i)), i);
    }
    EXPECT_EQ(rs.FieldIndex(QStringLiteral("IDNUM")), 40);
    EXPECT_EQ(rs.FieldIndex(QStringLiteral("A\u00d1O")), 42);
    EXPECT_EQ(rs.FieldIndex(QStringLiteral("Field40")), -1);
    EXPECT_EQ(rs.FieldIndex(QString()), -1);
    rs.MoveNext();
    EXPECT_EQ(rs.Text(QStringLiteral("field7")), "r1c7");
    EXPECT_EQ(rs.Text(QStringLiteral("Idnum")), "r1c40");
    EXPECT_EQ(rs.Rows(), rows);
    EXPECT_EQ(db::Recordset().FieldIndex(QStringLiteral("IdNum")), -1);
}

TEST_F(ConnectionTest, BoundDatesAreStoredInTheStoreFormAndReadBackAsDates)
{
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    Db().Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Transdate) VALUES ('1B', ?)"), {when});
    db::Recordset rs = Db().Open(QStringLiteral("SELECT Transdate FROM STATION..tbStationLogs"));
    EXPECT_EQ(rs.Text(0), "2026-03-04 05:06:07");
    EXPECT_EQ(rs.Date(QStringLiteral("Transdate")), when);
    EXPECT_EQ(Db().ServerNow(), FixedNow());
}

TEST_F(ConnectionTest, RolledBackTransactionLeavesNoRowAndCommittedOneStays)
{
    {
        db::Transaction transaction(Db());
        Log(Db(), QStringLiteral("abandoned"));
        EXPECT_EQ(CountRows(QStringLiteral("STATION..tbStationLogs")), 1);
    }  // no Commit: the guard rolls back
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbStationLogs")), 0);
    EXPECT_EQ(Db().TransactionLevel(), 0);

    try {
        db::Transaction transaction(Db());
        Log(Db(), QStringLiteral("half a save"));
        Db().Execute(QStringLiteral("INSERT INTO STATION..tbNoSuchTable VALUES (1)"));
        transaction.Commit();
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.ServerText().contains(QLatin1String("Invalid object name")));
        EXPECT_TRUE(e.Statement().contains(QLatin1String("tbNoSuchTable")));
    }
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbStationLogs")), 0);

    db::Transaction transaction(Db());
    Log(Db(), QStringLiteral("kept"));
    transaction.Commit();
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbStationLogs")), 1);
    EXPECT_THROW(Db().CommitTrans(), db::DbError);
}

TEST_F(ConnectionTest, NestedTransactionRollsBackOnlyItsOwnWork)
{
    db::Transaction outer(Db());
    Log(Db(), QStringLiteral("outer"));
    {
        db::Transaction inner(Db());
        Log(Db(), QStringLiteral("inner"));
    }
    outer.Commit();
    db::Recordset rs = StationLog();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text(QStringLiteral("Remarks")), "outer");
}

TEST_F(ConnectionTest, ProcedureCallReturnsRowsAndOutputValues)
{
    auto registry = std::make_shared<db::ProcedureRegistry>();
    registry->Add(QStringLiteral("STATION..sp_Probe"), {QStringLiteral("@Prefix"), QStringLiteral("@Count OUTPUT")},
                  [](db::ProcContext& ctx) {
                      ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT ? + Idnum AS Tagged FROM STATION..tbStationLogs ORDER BY LogID"),
                                                      {ctx.Text(0)});
                      ctx.result.outputs[QStringLiteral("@Count")] = ctx.result.rows.RecordCount();
                  });
    auto conn = db::OpenEmbedded(HospitalPath(), registry);
    InsertRow(QStringLiteral("STATION..tbStationLogs"), {{"Idnum", "1B"}});
    InsertRow(QStringLiteral("STATION..tbStationLogs"), {{"Idnum", "2B"}});

    db::ProcResult result = conn->Call(QStringLiteral("station..SP_PROBE"), {"ER-"}, {QStringLiteral("@Count")});
    ASSERT_EQ(result.rows.RecordCount(), 2);
    EXPECT_EQ(result.rows.Text(QStringLiteral("Tagged")), "ER-1B");
    EXPECT_EQ(result.Output(QStringLiteral("@count")).toInt(), 2);

    db::Recordset viaExec = conn->Open(QStringLiteral("EXEC STATION..sp_Probe ?"), {"X"});
    EXPECT_EQ(viaExec.Text(0), "X1B");
    db::Recordset viaName = conn->Open(QStringLiteral("STATION.dbo.sp_Probe 'Y'"));
    EXPECT_EQ(viaName.Text(0), "Y1B");

    EXPECT_THROW(conn->Open(QStringLiteral("EXEC STATION..sp_Probe ?")), db::DbError);  // no value for the '?'
    EXPECT_THROW(conn->Call(QStringLiteral("STATION..sp_Missing")), db::DbError);
    EXPECT_THROW(conn->Call(QStringLiteral("STATION..sp_Probe"), {"a", 1, 2}), db::DbError);
}

// A reading procedure answers while another workstation holds the write turn, inside a transaction as
// outside one; one marked as a reader that writes is refused and leaves nothing written.
TEST_F(ConnectionTest, AReaderTakesNoWriteTurnAndAReaderThatWritesIsRefused)
{
    auto registry = std::make_shared<db::ProcedureRegistry>();
    registry->AddReader(QStringLiteral("STATION..sp_CountLogs"), {}, [](db::ProcContext& ctx) {
        ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT COUNT(*) AS N FROM STATION..tbStationLogs"));
    });
    registry->AddReader(QStringLiteral("STATION..sp_Sneaky"), {}, [](db::ProcContext& ctx) {
        ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Remarks) VALUES ('1B', 'sneaked')"));
    });
    registry->AddReader(QStringLiteral("STATION..sp_CallsAWriter"), {}, [](db::ProcContext& ctx) {
        ctx.conn.Call(QStringLiteral("STATION..sp_Write"));
    });
    registry->Add(QStringLiteral("STATION..sp_Write"), {}, [](db::ProcContext& ctx) {
        ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Remarks) VALUES ('2B', 'written')"));
    });
    auto conn = db::OpenEmbedded(HospitalPath(), registry);
    InsertRow(QStringLiteral("STATION..tbStationLogs"), {{"Idnum", "1B"}});

    auto saving = OpenSecondWorkstation();
    saving->BeginTrans();  // holds the write turn for as long as the reads below take
    saving->Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Remarks) VALUES ('9B', 'saving')"));
    conn->SetCommandTimeout(1);
    EXPECT_EQ(conn->Call(QStringLiteral("STATION..sp_CountLogs")).rows.Int(0), 1) << "the save's row is not committed";
    saving->CommitTrans();
    {
        db::Transaction transaction(*conn);
        EXPECT_EQ(conn->Call(QStringLiteral("STATION..sp_CountLogs")).rows.Int(0), 2);
        EXPECT_EQ(conn->TransactionLevel(), 1) << "a reader leaves the caller's transaction as it was";
        transaction.Commit();
    }
    EXPECT_THROW(conn->Call(QStringLiteral("STATION..sp_Sneaky")), db::DbError);
    EXPECT_THROW(conn->Call(QStringLiteral("STATION..sp_CallsAWriter")), db::DbError);
    EXPECT_EQ(conn->Call(QStringLiteral("STATION..sp_CountLogs")).rows.Int(0), 2) << "nothing was written";
    EXPECT_NO_THROW(conn->Call(QStringLiteral("STATION..sp_Write"))) << "the connection writes again afterwards";
}

// A procedure whose work is one statement takes no savepoint inside the caller's transaction: when its
// statement fails half-way (a trigger refuses the charge line after logging it), the server undoes the whole
// statement, and the caller's save goes on and commits its own work as before.
TEST_F(ConnectionTest, AOneStatementProcedureThatFailsInsideASaveLeavesNothingAndTheSaveGoesOn)
{
    {
        QSqlDatabase outside = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("trigger-maker"));
        outside.setDatabaseName(HospitalPath());
        ASSERT_TRUE(outside.open());
        QSqlQuery make(outside);
        ASSERT_TRUE(make.exec(QStringLiteral(
            "CREATE TRIGGER ChargeRefused AFTER INSERT ON \"BILLING..tbBillOPDailyOut\" WHEN NEW.ItemID = 'REFUSED' BEGIN "
            "INSERT INTO \"STATION..tbStationLogs\" (Idnum, Remarks) VALUES (NEW.IDNum, 'half of the charge'); "
            "SELECT RAISE(ABORT, 'The charge is refused.'); END")))
            << make.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("trigger-maker"));
    const auto charge = [&](const QString& item) {
        Db().Call(QStringLiteral("STATION..Nurse_AppendCharging"),
                  {"1", "1B", item, 100.0, 1, FixedNow(), "ER", "X", "ERTEST", "FEE", "O", "D", "ER/OPD", "ER", " ", "C1T", ""});
    };

    db::Transaction save(Db());
    Log(Db(), QStringLiteral("before"));
    charge(QStringLiteral("5914"));
    EXPECT_THROW(charge(QStringLiteral("REFUSED")), db::DbError);
    EXPECT_EQ(Db().TransactionLevel(), 1);
    EXPECT_FALSE(Db().TransactionEnded());
    Log(Db(), QStringLiteral("after"));
    charge(QStringLiteral("5915"));
    save.Commit();

    QStringList logged;
    for (db::Recordset rs = StationLog(); !rs.Eof(); rs.MoveNext())
        logged.append(rs.Text(QStringLiteral("Remarks")));
    EXPECT_EQ(logged, (QStringList{QStringLiteral("before"), QStringLiteral("after")}));
    QStringList charged;
    for (db::Recordset rs = Db().Open(QStringLiteral("SELECT ItemID FROM BILLING..tbBillOPDailyOut ORDER BY ItemID"));
         !rs.Eof(); rs.MoveNext())
        charged.append(rs.Text(0));
    EXPECT_EQ(charged, (QStringList{QStringLiteral("5914"), QStringLiteral("5915")}));
}

// A procedure marked as one statement that runs a second, or calls another procedure, is refused before
// that runs; on its own its transaction undoes the first, inside a save the save's rollback does.
TEST_F(ConnectionTest, AProcedureMarkedAsOneStatementThatRunsMoreIsRefused)
{
    auto registry = std::make_shared<db::ProcedureRegistry>();
    const auto write = [](db::ProcContext& ctx) {
        ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Remarks) VALUES ('1B', 'first')"));
    };
    registry->AddOneStatement(QStringLiteral("STATION..sp_One"), {}, write);
    registry->AddOneStatement(QStringLiteral("STATION..sp_Two"), {}, [&](db::ProcContext& ctx) {
        write(ctx);
        ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Remarks) VALUES ('1B', 'second')"));
    });
    registry->AddOneStatement(QStringLiteral("STATION..sp_CallsOne"), {}, [](db::ProcContext& ctx) {
        ctx.conn.Call(QStringLiteral("STATION..sp_One"));
    });
    auto conn = db::OpenEmbedded(HospitalPath(), registry);

    for (const char* name : {"STATION..sp_Two", "STATION..sp_CallsOne"}) {
        SCOPED_TRACE(name);
        try {
            conn->Call(QLatin1String(name));
            ADD_FAILURE() << "ran";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.ServerText().contains(QLatin1String("registered as one statement"))) << e.what();
        }
        {
            db::Transaction save(*conn);
            EXPECT_THROW(conn->Call(QLatin1String(name)), db::DbError);
        }
        EXPECT_EQ(CountRows(QStringLiteral("STATION..tbStationLogs")), 0);
    }
    conn->Call(QStringLiteral("STATION..sp_One"));
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbStationLogs")), 1) << "the connection runs such procedures afterwards";
}

// A procedure whose short form is one statement runs that form as one (a second statement is refused);
// its longer form may run more and keeps its savepoint, so a failure after its first statement leaves
// nothing of that call inside the caller's save.
TEST_F(ConnectionTest, AProcedureWhoseShortFormIsOneStatement)
{
    auto registry = std::make_shared<db::ProcedureRegistry>();
    registry->AddOneStatementUpTo(QStringLiteral("STATION..sp_Lines"), {"@First", "@Second"}, 1, [](db::ProcContext& ctx) {
        const auto log = [&](const QString& remark) {
            ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Remarks) VALUES ('1B', ?)"), {remark});
        };
        log(ctx.Text(0));
        if (ctx.Text(0) == QLatin1String("again"))
            log(ctx.Text(0));
        if (ctx.args.size() > 1)
            log(ctx.Text(1));
        if (ctx.Text(1) == QLatin1String("fail"))
            throw db::DbError(QStringLiteral("The line is refused."));
    });
    auto conn = db::OpenEmbedded(HospitalPath(), registry);

    try {
        conn->Call(QStringLiteral("STATION..sp_Lines"), {QStringLiteral("again")});
        ADD_FAILURE() << "ran";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.ServerText().contains(QLatin1String("registered as one statement"))) << e.what();
    }
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbStationLogs")), 0);

    db::Transaction save(*conn);
    conn->Call(QStringLiteral("STATION..sp_Lines"), {QStringLiteral("one")});
    conn->Call(QStringLiteral("STATION..sp_Lines"), {QStringLiteral("two"), QStringLiteral("three")});
    EXPECT_THROW(conn->Call(QStringLiteral("STATION..sp_Lines"), {QStringLiteral("four"), QStringLiteral("fail")}), db::DbError);
    save.Commit();
    QStringList logged;
    for (db::Recordset rs = conn->Open(QStringLiteral("SELECT Remarks FROM STATION..tbStationLogs ORDER BY Remarks")); !rs.Eof();
         rs.MoveNext())
        logged.append(rs.Text(0));
    EXPECT_EQ(logged, (QStringList{QStringLiteral("one"), QStringLiteral("three"), QStringLiteral("two")}));
}

// A procedure of several writes whose callers roll back whole costs only its own statements inside their
// transaction. Should it fail after its first write, that transaction ends there: a caller that went on
// all the same could commit nothing of it. Called on its own, its own transaction undoes it.
TEST_F(ConnectionTest, AProcedureWhoseCallersRollBackWholeTakesNoSavepointAndItsFailureEndsTheTransaction)
{
    auto registry = std::make_shared<db::ProcedureRegistry>();
    registry->Add(QStringLiteral("STATION..sp_Pair"), {"@Remark"}, db::CallersRollBackWhole{[](db::ProcContext& ctx) {
        const auto log = [&](const QString& remark) {
            ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Remarks) VALUES ('1B', ?)"), {remark});
        };
        log(ctx.Text(0) + QStringLiteral(" first"));
        if (ctx.Text(0) == QLatin1String("fail"))
            throw db::DbError(QStringLiteral("The second row is refused."));
        log(ctx.Text(0) + QStringLiteral(" second"));
    }});
    auto conn = db::OpenEmbedded(HospitalPath(), registry);

    {
        db::Transaction save(*conn);
        const quint64 before = db::EmbeddedStatementsRun();
        conn->Call(QStringLiteral("STATION..sp_Pair"), {QStringLiteral("kept")});
        EXPECT_EQ(db::EmbeddedStatementsRun() - before, 2u) << "its two rows and no savepoint around them";
        save.Commit();
    }
    {
        db::Transaction save(*conn);
        Log(*conn, QStringLiteral("before"));
        EXPECT_THROW(conn->Call(QStringLiteral("STATION..sp_Pair"), {QStringLiteral("fail")}), db::DbError);
        EXPECT_TRUE(conn->TransactionEnded());
        EXPECT_THROW(Log(*conn, QStringLiteral("after")), db::DbError);
        EXPECT_THROW(save.Commit(), db::DbError);
    }
    EXPECT_FALSE(conn->TransactionEnded());
    EXPECT_THROW(conn->Call(QStringLiteral("STATION..sp_Pair"), {QStringLiteral("fail")}), db::DbError);
    conn->Call(QStringLiteral("STATION..sp_Pair"), {QStringLiteral("again")});

    QStringList logged;
    for (db::Recordset rs = conn->Open(QStringLiteral("SELECT Remarks FROM STATION..tbStationLogs ORDER BY Remarks")); !rs.Eof();
         rs.MoveNext())
        logged.append(rs.Text(0));
    EXPECT_EQ(logged, (QStringList{QStringLiteral("again first"), QStringLiteral("again second"), QStringLiteral("kept first"),
                                   QStringLiteral("kept second")}));
}

// The identity of the row just inserted is the connection's to tell, without a statement.
TEST_F(ConnectionTest, TheLastIdentityIsTheRowJustInsertedToldWithoutAStatement)
{
    Log(Db(), QStringLiteral("first"));
    Log(Db(), QStringLiteral("second"));
    const quint64 before = db::EmbeddedStatementsRun();
    const QVariant identity = Db().Open(QStringLiteral("SELECT SCOPE_IDENTITY()")).Value(0);
    EXPECT_EQ(db::EmbeddedStatementsRun(), before);
    EXPECT_EQ(identity.toLongLong(),
              Db().Open(QStringLiteral("SELECT LogID FROM STATION..tbStationLogs WHERE Remarks = 'second'")).Value(0).toLongLong());
}

// The embedded server's clock is read without a statement, to the second as GETDATE() answers it.
TEST_F(ConnectionTest, TheServersTimeIsGetdatesToTheSecond)
{
    db::ServerClock::Fix(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5, 870)));
    EXPECT_EQ(Db().ServerNow(), QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)));
    EXPECT_EQ(Db().ServerNow(), Db().Open(QStringLiteral("SELECT GETDATE() AS Now")).Date(QStringLiteral("Now")));
    db::ServerClock::Release();
    const QDateTime running = Db().ServerNow();
    EXPECT_EQ(running.time().msec(), 0);
    EXPECT_LE(qAbs(running.secsTo(QDateTime::currentDateTime())), 2);
    db::ServerClock::Fix(FixedNow());
}

TEST_F(ConnectionTest, ServerFunctionsAnswerInsideStatementsOnEveryConnection)
{
    auto functions = std::make_shared<db::FunctionRegistry>();
    functions->Add(QStringLiteral("STATION..fn_LogsOf"), 1, [](const db::CallContext& ctx) -> QVariant {
        return ctx.conn.Open(QStringLiteral("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Idnum = ?"), {ctx.Arg(0)}).Int(0);
    });
    functions->Add(QStringLiteral("STATION..fn_Nothing"), 0, [](const db::CallContext&) { return QVariant(); });
    functions->Add(QStringLiteral("STATION..fn_Fails"), 0,
                   [](const db::CallContext&) -> QVariant { throw db::DbError(QStringLiteral("The function failed.")); });
    auto first = db::OpenEmbedded(HospitalPath(), nullptr, functions);
    auto second = db::OpenEmbedded(HospitalPath(), nullptr, functions);
    for (const char* idNum : {"1B", "1B", "2B"})
        InsertRow(QStringLiteral("STATION..tbStationLogs"), {{"Idnum", idNum}});

    // Called for each row, reading the tables through the connection whose statement called it.
    db::Recordset rs = first->Open(
        QStringLiteral("SELECT Idnum, STATION.dbo.fn_LogsOf(Idnum) AS Logs FROM STATION..tbStationLogs ORDER BY LogID"));
    QStringList answers;
    for (; !rs.Eof(); rs.MoveNext())
        answers.append(rs.Text(0) + u'=' + rs.Text(1));
    EXPECT_EQ(answers, QStringList({"1B=2", "1B=2", "2B=1"}));
    EXPECT_EQ(second->Open(QStringLiteral("SELECT station.DBO.FN_LOGSOF(?) + 1"), {"2B"}).Text(0), "2");
    EXPECT_EQ(second->Open(QStringLiteral("SELECT ISNULL(STATION.dbo.fn_Nothing(), 'none')")).Text(0), "none");

    const QString failing = QStringLiteral("SELECT Idnum FROM STATION..tbStationLogs WHERE STATION.dbo.fn_Fails() = 1");
    try {
        first->Open(failing);
        ADD_FAILURE() << "accepted";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.ServerText(), "The function failed.");
        EXPECT_EQ(e.Statement(), failing);
    }
    EXPECT_THROW(first->Open(QStringLiteral("SELECT STATION.dbo.fn_LogsOf()")), db::DbError);
}

TEST_F(ConnectionTest, TheHospitalsCountersDrawOutputNumbers)
{
    db::ProcResult first = Db().Call(QStringLiteral("PATIENT_DATA..ER_NewIDNum"), {}, {QStringLiteral("@ERIDNum")});
    db::ProcResult second = Db().Call(QStringLiteral("PATIENT_DATA..ER_NewIDNum"), {}, {QStringLiteral("@ERIDNum")});
    EXPECT_EQ(first.Output(QStringLiteral("@ERIDNum")).toString(), "1");
    EXPECT_EQ(second.Output(QStringLiteral("@ERIDNum")).toString(), "2");
    {
        db::Transaction abandoned(Db());
        Db().Call(QStringLiteral("PATIENT_DATA..ER_NewERNum"), {}, {QStringLiteral("@ERNum")});
    }
    EXPECT_EQ(Db().Call(QStringLiteral("PATIENT_DATA..ER_NewERNum"), {}, {QStringLiteral("@ERNum")})
                  .Output(QStringLiteral("@ERNum")).toString(),
              "1");
}

// A call may name an output with its type and size; the value comes back under the bare name either way.
TEST_F(ConnectionTest, AnOutputNamedWithItsSizeAnswersUnderItsName)
{
    const struct {
        const char* declared;
        const char* name;
        int size;
    } cases[] = {
        {"@ERIDNum", "@ERIDNum", 0},
        {"@ERIDNum VARCHAR(10)", "@ERIDNum", 10},
        {"@eridnum varchar(10)", "@eridnum", 10},
        {" @ERIDNum NVARCHAR( 12 ) ", "@ERIDNum", 12},
        {"@ERIDNum INT", "@ERIDNum", 0},
    };
    int drawn = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declared);
        const db::OutputParameter output = db::NamedOutput(QLatin1String(c.declared));
        EXPECT_EQ(output.name, QLatin1String(c.name));
        EXPECT_EQ(output.size, c.size);
        const db::ProcResult result = Db().Call(QStringLiteral("PATIENT_DATA..ER_NewIDNum"), {}, {QLatin1String(c.declared)});
        EXPECT_EQ(result.outputs.size(), 1);
        EXPECT_EQ(result.Output(QStringLiteral("@ERIDNum")).toString(), QString::number(++drawn));
    }
}

// A new hospital number is the first one after the counter that no person has: numbers typed in or added by
// another module are passed over, the counter lands on the number given, and a rolled-back save gives it back.
TEST_F(ConnectionTest, ANewHospitalNumberPassesOverNumbersOnFile)
{
    for (const char* hospNum : {"1", "2", "4", "5"})
        InsertRow(QStringLiteral("PATIENT_DATA..tbMaster"), {{"HospNum", hospNum}, {"LastName", "ON FILE"}});
    const auto draw = [&] {
        return Db().Call(QStringLiteral("PATIENT_DATA..sp_adm_GetNewHospNum")).rows.Text(QStringLiteral("HospNum"));
    };
    EXPECT_EQ(draw(), "3") << "no counter yet: the first free number";
    EXPECT_EQ(draw(), "6") << "4 and 5 are on file";
    {
        db::Transaction abandoned(Db());
        EXPECT_EQ(draw(), "7");
    }
    EXPECT_EQ(draw(), "7");
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT LastNumber FROM PATIENT_DATA..tbERCounter WHERE CounterName = 'HOSPNUM'")).Int(0), 7);
}

// However a procedure is marked, a name without its database finds it in the one database that has it.
TEST_F(ConnectionTest, AProcedureIsFoundByItsNameAloneWhateverItsMark)
{
    auto registry = std::make_shared<db::ProcedureRegistry>();
    const auto count = [](db::ProcContext& ctx) {
        ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT COUNT(*) FROM STATION..tbStationLogs"));
    };
    registry->Add(QStringLiteral("STATION..sp_Plain"), {}, count);
    registry->AddReader(QStringLiteral("STATION..sp_Reader"), {}, count);
    registry->AddOneStatement(QStringLiteral("STATION..sp_OneStatement"), {}, count);
    auto conn = db::OpenEmbedded(HospitalPath(), registry);
    for (const char* name : {"sp_Plain", "sp_Reader", "sp_OneStatement"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(conn->Call(QLatin1String(name)).rows.Int(0), 0);
    }
}

// A name without its database, called again and again in one text, is the current database's procedure
// each time: after a USE it finds the other database's, and back again.
TEST_F(ConnectionTest, ANameWithoutItsDatabaseFollowsTheCurrentDatabaseFromCallToCall)
{
    auto registry = std::make_shared<db::ProcedureRegistry>();
    for (const char* database : {"STATION", "PATIENT_DATA"}) {
        const QString home = QLatin1String(database);
        registry->AddReader(home + QStringLiteral("..sp_Home"), {}, [home](db::ProcContext& ctx) {
            ctx.result.rows = db::Recordset({QStringLiteral("Home")}, {{home}});
        });
    }
    auto conn = db::OpenEmbedded(HospitalPath(), registry);
    const QString name = QStringLiteral("sp_Home");
    for (const char* database : {"STATION", "STATION", "PATIENT_DATA", "PATIENT_DATA", "STATION"}) {
        SCOPED_TRACE(database);
        conn->Execute(QStringLiteral("USE ") + QLatin1String(database));
        EXPECT_EQ(conn->Call(name).rows.Text(0).toStdString(), database);
    }
}

TEST_F(ConnectionTest, TwoWorkstationsSeeEachOthersCommittedRowsOnly)
{
    auto other = OpenSecondWorkstation();
    Log(Db(), QStringLiteral("from the first"));
    EXPECT_EQ(other->Open(QStringLiteral("SELECT COUNT(*) FROM STATION..tbStationLogs")).Int(0), 1);

    other->BeginTrans();
    Log(*other, QStringLiteral("not yet committed"));
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbStationLogs")), 1);
    other->CommitTrans();
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbStationLogs")), 2);
}

TEST_F(ConnectionTest, CounterDrawnByTwoWorkstationsAtOnceNeverRepeats)
{
    const QString path = HospitalPath();
    constexpr int kDraws = 40;
    QList<QString> drawn[2];
    auto workstation = [&](int index) {
        auto conn = server::Open(path, false);
        for (int i = 0; i < kDraws; ++i) {
            db::Transaction transaction(*conn);
            drawn[index].append(conn->Call(QStringLiteral("PATIENT_DATA..ER_NewIDNum"), {}, {QStringLiteral("@ERIDNum")})
                                    .Output(QStringLiteral("@ERIDNum")).toString());
            transaction.Commit();
        }
    };
    std::thread a(workstation, 0), b(workstation, 1);
    a.join();
    b.join();
    QSet<QString> all;
    for (const auto& list : drawn)
        for (const QString& number : list)
            all.insert(number);
    EXPECT_EQ(all.size(), 2 * kDraws);
    EXPECT_TRUE(all.contains(QString::number(2 * kDraws)));
}

TEST(EmbeddedServerTest, AnOlderFileGetsTheTablesAndColumnsItLacks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.sqlite"));
    {
        auto old = db::OpenEmbedded(path, nullptr);
        old->Execute(QStringLiteral("CREATE TABLE STATION..tbStationLogs (LogID INTEGER PRIMARY KEY, Idnum VARCHAR(30))"));
        old->Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum) VALUES ('KEPT')"));
    }
    auto conn = server::Open(path, false);
    db::Recordset rs = conn->Open(QStringLiteral("SELECT Idnum, Remarks FROM STATION..tbStationLogs"));
    EXPECT_EQ(rs.Text(QStringLiteral("Idnum")), "KEPT");
    EXPECT_EQ(rs.Text(QStringLiteral("Remarks")), "");
    EXPECT_NO_THROW(conn->Open(QStringLiteral("SELECT LastNumber FROM PATIENT_DATA..tbERCounter")));
    // An added date column compares as dates, as the schema's own does.
    conn->Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Transdate) VALUES ('NEW', ?)"),
                  {QDateTime(QDate(2026, 12, 10), QTime(8, 0))});
    db::Recordset found = conn->Open(
        QStringLiteral("SELECT Idnum FROM STATION..tbStationLogs WHERE Transdate BETWEEN '12/9/2026' AND '12/31/2026'"));
    ASSERT_FALSE(found.Eof());
    EXPECT_EQ(found.Text(0), "NEW");
}

TEST(EmbeddedServerTest, AFileThatIsNoDatabaseIsRefusedAndLeavesNoConnectionOpen)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.sqlite"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    const int before = int(QSqlDatabase::connectionNames().size());
    EXPECT_THROW(server::Open(path, false), db::DbError);
    EXPECT_THROW(db::OpenEmbedded(dir.filePath(QStringLiteral("no/such/folder.sqlite")), nullptr), db::DbError);
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), before);
}

}  // namespace

namespace {

TEST(OdbcConnectionTest, RefusedConnectionIsADbErrorThatNeverShowsThePassword)
{
    const struct {
        const char* password;  // as written in the connection string
        const char* secretPart;
    } cases[] = {
        {"PWD=s3cret-Word", "s3cret-Word"},
        {"Pwd = s3cret-Word", "s3cret-Word"},
        {"PWD={s3cret;Word}", "Word"},  // braces let a password hold ';'
        {"PASSWORD={s3cret;Wo}}rd}", "rd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password);
        const QString connectionString =
            QStringLiteral("Driver={FreeTDS};Server=127.0.0.1;Port=1;Database=PATIENT_DATA;UID=er_user;%1;TDS_Version=7.4")
                .arg(QString::fromUtf8(c.password));
        try {
            db::OpenOdbc(connectionString);
            ADD_FAILURE() << "connected to nothing";
        } catch (const db::DbError& e) {
            const QString text = QString::fromUtf8(e.what());
            EXPECT_FALSE(text.contains(QLatin1String("s3cret"))) << e.what();
            EXPECT_FALSE(text.contains(QString::fromUtf8(c.secretPart))) << e.what();
            EXPECT_TRUE(e.ServerText().contains(QLatin1String("UID=er_user")));
            EXPECT_TRUE(e.ServerText().contains(QLatin1String("TDS_Version=7.4")));
        }
    }
}

}  // namespace

namespace {

TEST(ConnectionStringTest, ValuesAreReadWithBracesAndSecretsLeftOut)
{
    struct Case {
        const char* text;
        const char* password;  // Value(..., {"PWD", "Password"})
        const char* shown;     // WithoutSecrets
    };
    const Case cases[] = {
        {"Driver={FreeTDS};Server=db1;UID=er;PWD=plain", "plain", "Driver={FreeTDS};Server=db1;UID=er"},
        {"Server=db1;pwd={s3cret;Word};UID=er", "s3cret;Word", "Server=db1;UID=er"},
        {"Server=db1;Password={a}}b};Database=X", "a}b", "Server=db1;Database=X"},
        {"Server=db1; Trusted_Connection=yes;", "", "Server=db1;Trusted_Connection=yes"},
        // Only a '{' that starts a value opens braces.
        {"UID=a{b;PWD=s3cret;Server=db1", "s3cret", "UID=a{b;Server=db1"},
        {"Server=db1;PWD = {a;b} ;UID=er", "a;b", "Server=db1;UID=er"},
        // From a malformed part on, nothing shows: it cannot be told where a password would end.
        {"Server=db1;UID={er;PWD=s3cret", "", "Server=db1"},
        {"Server=db1;PWD={s3cret}x;UID=er", "s3cret", "Server=db1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(db::connection_string::Value(text, {"PWD", "Password"}), QString::fromUtf8(c.password));
        EXPECT_EQ(db::connection_string::WithoutSecrets(text), QString::fromUtf8(c.shown));
    }
}

// What the ODBC driver says may quote the connection string; none of it reaches a box or a log with a password.
TEST(ConnectionStringTest, DriverMessagesAreScrubbedOfThePasswordAndAnyPasswordText)
{
    const struct {
        const char* connectionString;
        const char* message;
        const char* secret;
    } cases[] = {
        {"Driver={FreeTDS};Server=db1;UID=er;PWD=s3cret", "[FreeTDS] login failed for 'UID=er;PWD=s3cret' on db1", "s3cret"},
        {"Server=db1;Pwd={a;b}}c};UID=er", "Cannot connect: Server=db1;Pwd={a;b}}c};UID=er", "a;b}c"},
        {"Server=db1;Pwd={a;b}}c};UID=er", "Cannot connect: Server=db1;Pwd={a;b}}c};UID=er", "b}}c"},
        {"Server=db1;PWD=s3cret", "password s3cret rejected", "s3cret"},
        {"Server=db1", "DSN said PASSWORD = other-Secret; retry", "other-Secret"},
        {"Server=db1;UID={er;PWD=hidden", "UID={er;PWD=hidden", "hidden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const QString scrubbed =
            db::connection_string::Scrubbed(QString::fromUtf8(c.message), QString::fromUtf8(c.connectionString));
        EXPECT_FALSE(scrubbed.contains(QString::fromUtf8(c.secret))) << scrubbed.toStdString();
        EXPECT_TRUE(scrubbed.contains(QLatin1String("****"))) << scrubbed.toStdString();
    }
    EXPECT_EQ(db::connection_string::Scrubbed(QStringLiteral("Server db1 not found"), QStringLiteral("Server=db1;PWD=x")),
              "Server db1 not found");
}

// A procedure's name goes into the EXEC text sent to the hospital server: only a name may.
TEST(ProcedureNameTest, OnlyNamesJoinedByDotsArePlainNames)
{
    for (const char* name : {"PATIENT_DATA..ER_NewIDNum", "STATION.dbo.sp_Nurse_Get_CMRemarks", "[STATION]..[sp Check]",
                             "sp_Check", "station..SP_PROBE"})
        EXPECT_TRUE(db::ProcedureRegistry::IsPlainName(QString::fromUtf8(name))) << name;
    for (const char* name : {"", "STATION..sp_X; DROP TABLE STATION..tbStationLogs", "STATION..sp_X 'a'", "sp_X--",
                             "a.b.c.d", "[a]]b]", "STATION..sp_X(1)", "STATION..", "1sp"})
        EXPECT_FALSE(db::ProcedureRegistry::IsPlainName(QString::fromUtf8(name))) << name;
}

}  // namespace
