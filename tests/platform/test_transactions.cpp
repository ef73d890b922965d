// Transactions under faults and load: one the server ended, transaction control in statement text, lock
// waits taken in turn, a wait that runs out (behind a workstation or behind another program's lock), and
// commits that survive a power cut.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "platform/db/DbError.h"
#include "platform/db/WriteTurns.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ErTest.h"

namespace {

// (file, start, length): another program, of any account that may open the file, holding a read lock on
// bytes of it (length 0: to its end). Says "ready" once it holds them and keeps them until its go.
int HoldReadLock(const QStringList& args)
{
    const int fd = open(args.value(0).toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    struct flock lock = {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = args.value(1).toLongLong();
    lock.l_len = args.value(2).toLongLong();
    if (fd < 0 || fcntl(fd, F_SETLK, &lock) != 0) {
        Say(QStringLiteral("refused"));
        return 3;
    }
    SayReadyAndWaitForGo();
    close(fd);
    return 0;
}
const ChildRoutineRegistration kHoldReadLock("hold-read-lock", HoldReadLock);

const QString kBusy = QStringLiteral("The hospital server's file is busy with other workstations' saves. "
                                     "Nothing was saved; please try again.");

class TransactionTest : public ErTest {
protected:
    void Log(db::Connection& conn, const QString& remarks)
    {
        conn.Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Remarks) VALUES ('1B', ?)"), {remarks});
    }
    QStringList Logged()
    {
        QStringList remarks;
        for (db::Recordset rs = StationLog(); !rs.Eof(); rs.MoveNext())
            remarks.append(rs.Text(QStringLiteral("Remarks")));
        return remarks;
    }
    // The file may grow no more: the next statement that needs a page fails as on a full disk.
    void FillTheDisk()
    {
        const int pages = Db().Open(QStringLiteral("PRAGMA page_count")).Int(0);
        Db().Execute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    }
    void EmptyTheDisk() { Db().Execute(QStringLiteral("PRAGMA max_page_count = 1073741823")); }
    // Each save ends with the busy message and leaves no transaction open.
    template <typename Saves>
    void ExpectEachBusy(const Saves& saves, const char* ifSaved)
    {
        for (const auto& save : saves) {
            try {
                save();
                ADD_FAILURE() << ifSaved;
            } catch (const db::DbError& e) {
                EXPECT_EQ(e.ServerText(), kBusy);
            }
            EXPECT_EQ(Db().TransactionLevel(), 0);
        }
    }
    // Rows of the longest remarks the column takes, until the file can grow no more.
    void LogTooMuch()
    {
        for (int row = 0; row < 1000; ++row)
            Log(Db(), QString(1000, u'x'));
    }
};

TEST_F(TransactionTest, ATransactionTheServerEndedRunsNothingMoreUntilItsGuardRollsBack)
{
    FillTheDisk();
    {
        db::Transaction transaction(Db());
        Log(Db(), QStringLiteral("before"));
        EXPECT_THROW(LogTooMuch(), db::DbError);
        EXPECT_TRUE(Db().TransactionEnded());
        try {
            Log(Db(), QStringLiteral("after"));  // as the station log would, swallowing its error
            ADD_FAILURE() << "ran outside the transaction";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.ServerText().contains(QLatin1String("ended the transaction"))) << e.what();
        }
        EXPECT_THROW(Db().Call(QStringLiteral("PATIENT_DATA..ER_NewIDNum"), {}, {QStringLiteral("@ERIDNum")}), db::DbError);
        EXPECT_THROW(transaction.Commit(), db::DbError);
        EXPECT_EQ(Db().TransactionLevel(), 1);
    }
    EXPECT_EQ(Db().TransactionLevel(), 0);
    EXPECT_FALSE(Db().TransactionEnded());
    EmptyTheDisk();
    EXPECT_TRUE(Logged().isEmpty());

    db::Transaction next(Db());
    Log(Db(), QStringLiteral("next"));
    next.Commit();
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("next")});
}

TEST_F(TransactionTest, NestedGuardsEachLowerTheLevelOnceWhenTheServerEndedTheTransaction)
{
    FillTheDisk();
    {
        db::Transaction outer(Db());
        Log(Db(), QStringLiteral("outer"));
        {
            db::Transaction inner(Db());
            EXPECT_EQ(Db().TransactionLevel(), 2);
            EXPECT_THROW(LogTooMuch(), db::DbError);
            EXPECT_NO_THROW(inner.Rollback());
            EXPECT_EQ(Db().TransactionLevel(), 1);
        }
        EXPECT_EQ(Db().TransactionLevel(), 1);
        EXPECT_THROW(Log(Db(), QStringLiteral("outer again")), db::DbError);
    }
    EXPECT_EQ(Db().TransactionLevel(), 0);
    EmptyTheDisk();
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(TransactionTest, TransactionControlInStatementTextIsRefusedAndCommitsNothing)
{
    const char* const statements[] = {
        "COMMIT",
        "commit transaction",
        "ROLLBACK",
        "ROLLBACK TRANSACTION level1",
        "BEGIN TRANSACTION",
        "BEGIN",
        "begin tran",
        "END",
        "SAVE TRANSACTION mark",
        "SAVEPOINT mark",
        "RELEASE level1",
        "ATTACH DATABASE ':memory:' AS other",
        "DETACH other",
        "SELECT 1; COMMIT",
        "UPDATE STATION..tbStationLogs SET Remarks = 'x' COMMIT",
        "INSERT OR ROLLBACK INTO STATION..tbStationLogs (Idnum) VALUES ('2B')",
    };
    {
        db::Transaction transaction(Db());
        Log(Db(), QStringLiteral("not to be committed"));
        for (const char* sql : statements) {
            SCOPED_TRACE(sql);
            for (const auto& run : {std::function<void()>([&] { Db().Execute(QString::fromUtf8(sql)); }),
                                    std::function<void()>([&] { Db().Open(QString::fromUtf8(sql)); })}) {
                try {
                    run();
                    ADD_FAILURE() << "accepted";
                } catch (const db::DbError& e) {
                    EXPECT_TRUE(e.ServerText().contains(QLatin1String("refused"))) << e.what();
                    EXPECT_EQ(e.Statement(), QString::fromUtf8(sql));
                }
                EXPECT_EQ(Db().TransactionLevel(), 1);
            }
        }
    }
    EXPECT_TRUE(Logged().isEmpty());
    EXPECT_EQ(Db().TransactionLevel(), 0);
}

// A workstation that commits and at once begins again goes behind the one that was waiting.
TEST_F(TransactionTest, WorkstationsTakeTheWriteLockInTheOrderTheyAskedForIt)
{
    Db().BeginTrans();
    Log(Db(), QStringLiteral("first"));
    const quint64 asked = db::WriteTurns::TurnsAsked(HospitalPath());
    std::thread waiting([&] {
        auto other = OpenSecondWorkstation();  // a connection belongs to the thread that opened it
        db::Transaction transaction(*other);
        Log(*other, QStringLiteral("waited"));
        transaction.Commit();
    });
    // The other workstation is in line once it has drawn its ticket.
    for (int i = 0; i < 10000 && db::WriteTurns::TurnsAsked(HospitalPath()) == asked; ++i)
        QThread::msleep(1);
    Db().CommitTrans();
    Db().BeginTrans();
    Log(Db(), QStringLiteral("again"));
    Db().CommitTrans();
    waiting.join();
    EXPECT_EQ(Logged(), (QStringList{QStringLiteral("first"), QStringLiteral("waited"), QStringLiteral("again")}));
}

TEST_F(TransactionTest, AWaitThatRunsOutSaysTheFileIsBusyWithOtherSavesAndWritesNothing)
{
    auto inLine = OpenSecondWorkstation();  // holds its turn and the lock
    inLine->BeginTrans();
    QSqlDatabase outside = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("outside-writer"));
    outside.setDatabaseName(HospitalPath());
    ASSERT_TRUE(outside.open());
    Db().SetCommandTimeout(1);

    const std::function<void()> saves[] = {
        [&] {
            db::Transaction transaction(Db());
            Log(Db(), QStringLiteral("save"));
            transaction.Commit();
        },
        // A writer that keeps no turns holds the lock: the wait ends in SQLite's own timeout.
        [&] {
            inLine->RollbackTrans();
            ASSERT_TRUE(QSqlQuery(QStringLiteral("BEGIN IMMEDIATE"), outside).isActive());
            Log(Db(), QStringLiteral("single statement"));
        },
    };
    ExpectEachBusy(saves, "saved while another workstation held the lock");
    QSqlQuery(QStringLiteral("ROLLBACK"), outside);
    outside.close();
    outside = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("outside-writer"));
    EXPECT_TRUE(Logged().isEmpty());
}

// Another program holding a read lock on the side file where the workstations take their turns: each save
// waits no longer than the server's busy wait, says the file is busy and writes nothing, and once the lock
// is gone the next save goes through.
TEST_F(TransactionTest, AStrangersLockOnTheTurnsEndsEverySavesWaitAtTheLimitWithNothingWritten)
{
    Log(Db(), QStringLiteral("before"));  // the side file is there
    Db().SetCommandTimeout(1);
    struct Case {
        const char* name;
        int start;
        int length;
    };
    const Case cases[] = {{"the whole side file", 0, 0}, {"its first byte", 0, 1}};
    QStringList saved{QStringLiteral("before")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto stranger = StartChild(QStringLiteral("hold-read-lock"), {HospitalPath() + QStringLiteral("-turns"),
                                                                      QString::number(c.start), QString::number(c.length)});
        while (!stranger->canReadLine() && stranger->state() == QProcess::Running)
            stranger->waitForReadyRead(1000);
        ASSERT_EQ(stranger->readLine().trimmed(), "ready");

        const std::function<void()> saves[] = {
            [&] {
                db::Transaction transaction(Db());
                Log(Db(), QStringLiteral("in a transaction"));
                transaction.Commit();
            },
            [&] { Log(Db(), QStringLiteral("single statement")); },
        };
        ExpectEachBusy(saves, "saved past the lock");
        EXPECT_EQ(Logged(), saved);

        stranger->write("go\n");
        FinishChild(*stranger);
        Log(Db(), QString::fromUtf8(c.name));
        saved.append(QString::fromUtf8(c.name));
    }
    EXPECT_EQ(Logged(), saved);
}

// A number committed (and printed on a slip) must come back after a power cut.
TEST_F(TransactionTest, EveryWorkstationCommitsToTheDiskBeforeItGoesOn)
{
    constexpr int kFull = 2;
    EXPECT_EQ(Db().Open(QStringLiteral("PRAGMA synchronous")).Int(0), kFull);
    EXPECT_EQ(OpenSecondWorkstation()->Open(QStringLiteral("PRAGMA synchronous")).Int(0), kFull);
}

}  // namespace
