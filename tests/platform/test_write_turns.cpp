// The line of writers on one embedded file when workstations die in it: each writer is a process of its
// own that takes its turn and holds it until told, and chosen ones are killed while they write or wait.
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/db/WriteTurns.h"
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

namespace {

// (file, marker): takes a write turn, says "turn" (or "overlap" when another writer holds the marker, that
// is, holds a turn at the same time) and keeps it until a line on its input. Says "refused" when the wait
// runs out.
int HoldTurn(const QStringList& args)
{
    db::WriteTurns turns(args.value(0));
    if (!turns.Take(120000)) {
        Say(QStringLiteral("refused"));
        return 3;
    }
    const int marker = open(args.value(1).toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    Say(marker >= 0 && flock(marker, LOCK_EX | LOCK_NB) == 0 ? QStringLiteral("turn") : QStringLiteral("overlap"));
    char go[8];
    (void)std::fgets(go, sizeof go, stdin);
    if (marker >= 0)
        close(marker);  // the marker goes before the turn, so the next writer finds it free
    turns.Release();
    return 0;
}
const ChildRoutineRegistration kHoldTurn("hold-turn", HoldTurn);

class WriteTurnsTest : public ::testing::Test {
protected:
    QString File() const { return dir_.filePath(QStringLiteral("hospital.sqlite")); }

    // Starts a writer and waits until it has drawn its ticket, so the writers' tickets follow their order.
    void StartWriter()
    {
        const quint64 asked = db::WriteTurns::TurnsAsked(File());
        writers_.push_back(StartChild(QStringLiteral("hold-turn"), {File(), dir_.filePath(QStringLiteral("marker"))}));
        for (int i = 0; i < 60000 && db::WriteTurns::TurnsAsked(File()) == asked; ++i)
            usleep(1000);
        ASSERT_EQ(db::WriteTurns::TurnsAsked(File()), asked + 1) << "writer " << writers_.size() - 1 << " drew no ticket";
    }

    // The writer's next line, waited for as long as a hang would take to show.
    QString NextLine(QProcess& writer)
    {
        while (!writer.canReadLine() && writer.state() == QProcess::Running)
            writer.waitForReadyRead(1000);
        return QString::fromUtf8(writer.readLine()).trimmed();
    }

    QTemporaryDir dir_;
    std::vector<std::unique_ptr<QProcess>> writers_;
};

// Whoever dies in the line, writing or waiting (one just in front of another waiter, several at once), the
// live writers take their turns one at a time in the order they asked, and a writer that comes after a
// dead one still waits for every live one in front of it.
TEST_F(WriteTurnsTest, AWriterOrWaiterKilledAnywhereGivesUpItsPlaceAndTheLineKeepsItsOrder)
{
    struct Case {
        const char* name;
        int writers;  // writer 0 holds its turn, the others wait behind it in order
        std::vector<int> killed;
    };
    const Case cases[] = {
        {"the waiter just behind the writer", 2, {1}},
        {"a waiter just in front of another waiter", 4, {2}},
        {"the last of several waiters", 4, {3}},
        {"the writer in its turn", 3, {0}},
        {"the writer and every other waiter", 5, {0, 2, 4}},
        {"every waiter but one, the last ones included", 6, {1, 3, 4, 5}},
        {"everyone in the line", 3, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writers_.clear();
        for (int i = 0; i < c.writers; ++i)
            ASSERT_NO_FATAL_FAILURE(StartWriter());
        ASSERT_EQ(NextLine(*writers_[0]), QStringLiteral("turn"));
        std::vector<int> live;
        for (int i = 0; i < c.writers; ++i) {
            if (std::find(c.killed.begin(), c.killed.end(), i) == c.killed.end()) {
                live.push_back(i);
                continue;
            }
            writers_[i]->kill();
            writers_[i]->waitForFinished();
        }

        // A newcomer, whose ticket follows the last (maybe dead) writer's, finds its turn taken while a
        // live writer is in front of it; one look, no wait.
        EXPECT_EQ(db::WriteTurns(File()).Take(0), live.empty()) << "a newcomer went past a live writer";

        // The live ones, in order: each has the turn alone, and none behind it has one yet.
        for (size_t n = 0; n < live.size(); ++n) {
            QProcess& writer = *writers_[live[n]];
            if (live[n] != 0) {  // writer 0 said so before the kills
                EXPECT_EQ(NextLine(writer), QStringLiteral("turn")) << "writer " << live[n];
            }
            for (size_t behind = n + 1; behind < live.size(); ++behind)
                EXPECT_FALSE(writers_[live[behind]]->waitForReadyRead(0) || writers_[live[behind]]->canReadLine())
                    << "writer " << live[behind] << " said " << writers_[live[behind]]->peek(64).toStdString()
                    << " while writer " << live[n] << " held the turn";
            writer.write("go\n");
            EXPECT_TRUE(writer.waitForFinished(60000));
            EXPECT_EQ(writer.exitCode(), 0);
        }
        EXPECT_TRUE(db::WriteTurns(File()).Take(0)) << "the line is empty once the live ones are done";
    }
}

// The ticket counter runs on past the ring of slots (4,096), each ticket taking its slot again: a writer
// that asks while another holds its turn waits for it whichever slots their tickets fall on, the last slot
// and the first, or a look back across the ring's end, and goes on once that turn ends. One look, no wait.
TEST_F(WriteTurnsTest, TheLineKeepsItsOrderOnceTheTicketsHaveGoneRoundTheRing)
{
    constexpr quint64 kRing = 4096;
    const struct {
        const char* what;
        quint64 holder;   // the ticket of the writer holding its turn
        quint64 between;  // tickets drawn and ended between the holder's and the newcomer's
    } cases[] = {
        {"the holder in the ring's last slot, the newcomer in its first", kRing - 1, 0},
        {"both past the ring's end, the newcomer's look crossing it", kRing, 0},
        {"the holder far back across the ring's end", kRing + 1000, 999},
        {"a second time round", 2 * kRing + 1, 2000},
    };
    int file = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir_.filePath(QStringLiteral("ring%1.sqlite").arg(++file));
        db::WriteTurns passing(path);
        for (quint64 i = 0; i < c.holder; ++i) {
            ASSERT_TRUE(passing.Take(0));
            passing.Release();
        }
        db::WriteTurns holder(path);
        ASSERT_TRUE(holder.Take(0));
        ASSERT_EQ(db::WriteTurns::TurnsAsked(path), c.holder + 1);
        // The writers between come and go while the holder writes, as workstations whose wait ran out.
        for (quint64 i = 0; i < c.between; ++i)
            ASSERT_FALSE(passing.Take(0));
        db::WriteTurns newcomer(path);
        EXPECT_FALSE(newcomer.Take(0)) << "went past the writer holding its turn";
        holder.Release();
        EXPECT_TRUE(newcomer.Take(0)) << "waits on once the turn before it ended";
        newcomer.Release();
    }
}

}  // namespace
