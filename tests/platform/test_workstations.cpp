// Several workstations, each a process of its own, on one embedded hospital file: drawing numbers at once,
// one killed in the middle of its transaction, and starting up together on a new or an older file.
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/db/DbError.h"
#include "platform/db/WriteTurns.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ErTest.h"

namespace {

// (file, workstation, draws, draw to hold): draws admission numbers, each in its own transaction with a row
// of the station log; says "drawn <n>" after each commit. At the draw to hold it says "holding <n>" and waits,
// its transaction open, to be killed.
int DrawNumbers(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false, server::IfMissing::Refuse);
    const int draws = args.value(2).toInt();
    for (int i = 0; i < draws; ++i) {
        db::Transaction transaction(*conn);
        const QString number = conn->Call(QStringLiteral("PATIENT_DATA..ER_NewIDNum"), {}, {QStringLiteral("@ERIDNum")})
                                   .Output(QStringLiteral("@ERIDNum"))
                                   .toString();
        conn->Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Remarks, UserID) VALUES (?, 'drawn', ?)"),
                      {number, args.value(1)});
        if (i == args.value(3).toInt()) {
            Say(QStringLiteral("holding ") + number);
            QThread::sleep(120);
            return 2;
        }
        transaction.Commit();
        Say(QStringLiteral("drawn ") + number);
    }
    return 0;
}
const ChildRoutineRegistration kDrawNumbers("draw-numbers", DrawNumbers);

// (file, stop file): one workstation's alert polls, round after round until the stop file exists; says
// "polling" after its first round and "polled <rounds>" at the end.
int PollAlerts(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false, server::IfMissing::Refuse);
    const QStringList polls = {QStringLiteral("PATIENT_DATA..GetTotalERCount"), QStringLiteral("PATIENT_DATA..spER_LoadDischargeNoticeCount"),
                               QStringLiteral("PATIENT_DATA..sp_Get_ER_PatientList_For_Dcr"), QStringLiteral("STATION..GetLBAbnormalResult")};
    int rounds = 0;
    do {
        for (const QString& poll : polls)
            conn->Call(poll);
        conn->Call(QStringLiteral("STATION..sp_Nurse_Get_ResultsAutoPrint"), {QStringLiteral("ER")});
        conn->Call(QStringLiteral("STATION..Nurse_Get_LabResult"), {QStringLiteral("ER"), 0});
        if (++rounds == 1)
            Say(QStringLiteral("polling"));
    } while (!QFile::exists(args.value(1)));
    Say(QStringLiteral("polled ") + QString::number(rounds));
    return 0;
}
const ChildRoutineRegistration kPollAlerts("poll-alerts", PollAlerts);

// (file, demo 0/1): one workstation's start; says "starting" first.
int StartWorkstation(const QStringList& args)
{
    Say(QStringLiteral("starting"));
    server::Open(args.value(0), args.value(1) == QLatin1String("1"));
    return 0;
}
const ChildRoutineRegistration kStartWorkstation("start-workstation", StartWorkstation);

// (file): opens the file as an account that may only read it (root drops to nobody first).
constexpr int kCannotDropToNobody = 3;
int OpenAsReader(const QStringList& args)
{
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
        Say(QStringLiteral("cannot drop to nobody"));
        return kCannotDropToNobody;
    }
    server::Open(args.value(0), false, server::IfMissing::Refuse);
    Say(QStringLiteral("opened"));
    return 0;
}
const ChildRoutineRegistration kOpenAsReader("open-as-reader", OpenAsReader);

// (file): opens the file and saves as another account of the file's group, which may read and write the file
// but not change its rights (root drops to nobody in the file's group first); says each line of the
// program's log as "log <line>", then "saved".
int OpenAsGroupMember(const QStringList& args)
{
    struct stat file = {};
    if (geteuid() != 0 || stat(QFile::encodeName(args.value(0)).constData(), &file) != 0 || setgroups(0, nullptr) != 0 ||
        setgid(file.st_gid) != 0 || setuid(65534) != 0) {
        Say(QStringLiteral("cannot drop to nobody"));
        return kCannotDropToNobody;
    }
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { Say(QStringLiteral("log ") + text); });
    auto conn = server::Open(args.value(0), false, server::IfMissing::Refuse);
    conn->Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Remarks) VALUES ('1B', 'group member')"));
    Say(QStringLiteral("saved"));
    return 0;
}
const ChildRoutineRegistration kOpenAsGroupMember("open-as-group-member", OpenAsGroupMember);

QStringList Numbers(const QStringList& lines, const QString& word)
{
    QStringList numbers;
    for (const QString& line : lines)
        if (line.startsWith(word + u' '))
            numbers.append(line.section(u' ', 1));
    return numbers;
}

class WorkstationsTest : public ErTest {
protected:
    // Starts the same routine in several processes at once and answers each one's exit code and output.
    static std::vector<std::pair<int, QStringList>> RunAtOnce(const QString& routine, const QList<QStringList>& argsEach)
    {
        std::vector<std::unique_ptr<QProcess>> children;
        for (const QStringList& args : argsEach)
            children.push_back(StartChild(routine, args));
        std::vector<std::pair<int, QStringList>> results;
        for (auto& child : children) {
            QStringList lines = FinishChild(*child);
            results.emplace_back(child->exitCode(), lines);
        }
        return results;
    }
};

TEST_F(WorkstationsTest, FourDrawAtOnceAndOneKilledInItsTransactionLoseAndRepeatNothing)
{
    constexpr int kDraws = 25;
    constexpr int kVictimCommits = 8;
    std::vector<std::unique_ptr<QProcess>> others;
    for (int i = 1; i <= 3; ++i)
        others.push_back(StartChild(QStringLiteral("draw-numbers"),
                                    {HospitalPath(), QString::number(i), QString::number(kDraws), QStringLiteral("-1")}));
    auto victim = StartChild(QStringLiteral("draw-numbers"),
                             {HospitalPath(), QStringLiteral("4"), QString::number(kDraws), QString::number(kVictimCommits)});
    QStringList victimLines;
    while (Numbers(victimLines, QStringLiteral("holding")).isEmpty() && victim->waitForReadyRead(60000))
        while (victim->canReadLine())
            victimLines.append(QString::fromUtf8(victim->readLine()).trimmed());
    const QStringList held = Numbers(victimLines, QStringLiteral("holding"));
    ASSERT_EQ(held.size(), 1) << victimLines.join(u'\n').toStdString();
    victim->kill();
    victim->waitForFinished();

    QStringList committed = Numbers(victimLines, QStringLiteral("drawn"));
    EXPECT_EQ(committed.size(), kVictimCommits);
    for (auto& other : others) {
        const QStringList lines = FinishChild(*other);
        EXPECT_EQ(other->exitCode(), 0) << lines.join(u'\n').toStdString();
        EXPECT_EQ(Numbers(lines, QStringLiteral("drawn")).size(), kDraws);
        committed += Numbers(lines, QStringLiteral("drawn"));
    }

    const QSet<QString> unique(committed.begin(), committed.end());
    EXPECT_EQ(unique.size(), committed.size()) << "a number was drawn twice";
    QSet<QString> stored;
    for (db::Recordset rs = Db().Open(QStringLiteral("SELECT Idnum FROM STATION..tbStationLogs WHERE Remarks = 'drawn'"));
         !rs.Eof(); rs.MoveNext())
        stored.insert(rs.Text(0));
    EXPECT_EQ(stored, unique) << "every committed draw is kept, and nothing else";
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbStationLogs")), committed.size());
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE UserID = '4' AND Idnum = ?"),
                        {held[0]}).Int(0), 0)
        << "the killed workstation's open transaction was undone";
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT LastNumber FROM PATIENT_DATA..tbERCounter WHERE CounterName = 'IDNUM'")).Int(0),
              committed.size());
    EXPECT_EQ(Db().Open(QStringLiteral("PRAGMA integrity_check")).Text(0), "ok");
}

// Eight workstations poll their alerts while two save. The polls only read: they ask for no write turn,
// so no save waits behind a poll, and every save and every poll goes through.
TEST_F(WorkstationsTest, EightPollingWhileTwoSaveAskForNoWriteTurn)
{
    constexpr int kPollers = 8;
    constexpr int kDraws = 20;
    const QString stop = ProgramFolder() + QStringLiteral("/stop-polling");
    const quint64 askedBefore = db::WriteTurns::TurnsAsked(HospitalPath());
    std::vector<std::unique_ptr<QProcess>> pollers;
    for (int i = 0; i < kPollers; ++i)
        pollers.push_back(StartChild(QStringLiteral("poll-alerts"), {HospitalPath(), stop}));
    // Every poller is polling before the saves start.
    for (auto& poller : pollers) {
        QStringList said;
        while (!said.contains(QStringLiteral("polling")) && poller->waitForReadyRead(60000))
            while (poller->canReadLine())
                said.append(QString::fromUtf8(poller->readLine()).trimmed());
        ASSERT_TRUE(said.contains(QStringLiteral("polling"))) << said.join(u'\n').toStdString();
    }
    const auto saves = RunAtOnce(QStringLiteral("draw-numbers"), {{HospitalPath(), QStringLiteral("1"), QString::number(kDraws), QStringLiteral("-1")},
                                                                 {HospitalPath(), QStringLiteral("2"), QString::number(kDraws), QStringLiteral("-1")}});
    QFile stopFile(stop);
    ASSERT_TRUE(stopFile.open(QIODevice::WriteOnly));
    stopFile.close();
    for (auto& poller : pollers) {
        const QStringList lines = FinishChild(*poller);
        EXPECT_EQ(poller->exitCode(), 0) << lines.join(u'\n').toStdString();
        EXPECT_EQ(Numbers(lines, QStringLiteral("polled")).size(), 1) << lines.join(u'\n').toStdString();
    }
    for (const auto& [code, lines] : saves) {
        EXPECT_EQ(code, 0) << lines.join(u'\n').toStdString();
        EXPECT_EQ(Numbers(lines, QStringLiteral("drawn")).size(), kDraws);
    }
    EXPECT_EQ(db::WriteTurns::TurnsAsked(HospitalPath()) - askedBefore, quint64(2 * kDraws))
        << "only the saves asked for the write turn";
}

TEST_F(WorkstationsTest, EightStartingAtOnceOnANewOrAnOlderFileAllOpenIt)
{
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("fresh.sqlite"));
    const QString older = dir.filePath(QStringLiteral("older.sqlite"));
    {
        auto old = db::OpenEmbedded(older, nullptr);
        old->Execute(QStringLiteral("CREATE TABLE STATION..tbStationLogs (LogID INTEGER PRIMARY KEY, Idnum VARCHAR(30))"));
        old->Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum) VALUES ('KEPT')"));
    }
    for (const auto& [path, demo] : {std::pair{fresh, QStringLiteral("1")}, std::pair{older, QStringLiteral("0")}}) {
        SCOPED_TRACE(path.toStdString());
        const auto results = RunAtOnce(QStringLiteral("start-workstation"), QList<QStringList>(8, {path, demo}));
        for (const auto& [exitCode, lines] : results)
            EXPECT_EQ(exitCode, 0) << lines.join(u'\n').toStdString();
    }
    auto demo = server::Open(fresh, true);
    EXPECT_EQ(demo->Open(QStringLiteral("SELECT COUNT(*) FROM PASSWORD..tbPasswordMain WHERE EmployeeID = 'ERNURSE'")).Int(0), 1);
    EXPECT_EQ(demo->Open(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbHospitalInfo")).Int(0), 1);
    auto upgraded = server::Open(older, false);
    db::Recordset rs = upgraded->Open(QStringLiteral("SELECT Idnum, Remarks FROM STATION..tbStationLogs"));
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text(QStringLiteral("Idnum")), "KEPT");
    EXPECT_NO_THROW(upgraded->Open(QStringLiteral("SELECT LastNumber FROM PATIENT_DATA..tbERCounter")));
}

// Wherever a first start is killed, the file is either not there or whole, and the next start has the demo.
TEST_F(WorkstationsTest, AFirstStartKilledAnywhereLeavesNoHalfMadeHospital)
{
    for (int delayMs : {0, 15, 40, 80}) {
        SCOPED_TRACE(delayMs);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data/hospital.sqlite"));
        auto start = StartChild(QStringLiteral("start-workstation"), {path, QStringLiteral("1")});
        start->waitForReadyRead(30000);
        QThread::msleep(delayMs);
        start->kill();
        start->waitForFinished();
        if (QFile::exists(path)) {
            EXPECT_EQ(db::OpenEmbedded(path, nullptr)->Open(QStringLiteral("PRAGMA integrity_check")).Text(0), "ok");
        }
        auto next = server::Open(path, true);
        EXPECT_EQ(next->Open(QStringLiteral("SELECT COUNT(*) FROM PASSWORD..tbPasswordMain WHERE EmployeeID = 'ERNURSE'")).Int(0), 1);
    }
}

TEST_F(WorkstationsTest, AFileTheWorkstationMayNotWriteIsReportedWhenItOpens)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hospital.sqlite"));
    server::Open(path, true);
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    auto reader = StartChild(QStringLiteral("open-as-reader"), {path});
    const QStringList lines = FinishChild(*reader);
    if (reader->exitCode() == kCannotDropToNobody)
        GTEST_SKIP() << "this machine lets no test run as another account";
    EXPECT_EQ(reader->exitCode(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.join(u'\n').contains(QLatin1String("read-only"))) << lines.join(u'\n').toStdString();
}

// Only a file's owner may narrow its rights: another account of the group that finds an older file still open
// to every account opens it and saves all the same, and the program's log says why the rights stay.
TEST_F(WorkstationsTest, AGroupMemberWhoMayNotNarrowAnOlderFileOpensItAndTheLogSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hospital.sqlite"));
    server::Open(path, true);
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0770), 0);
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0664), 0);
    auto member = StartChild(QStringLiteral("open-as-group-member"), {path});
    const QStringList lines = FinishChild(*member);
    if (member->exitCode() == kCannotDropToNobody)
        GTEST_SKIP() << "this machine lets no test run as another account";
    const QString said = lines.join(u'\n');
    EXPECT_EQ(member->exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("saved"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QLatin1String("cannot be narrowed from this account"))) << said.toStdString();
    EXPECT_EQ(QFileInfo(path).permissions() & QFile::ReadOther, QFile::ReadOther) << "the owner's file left as it was";
}

}  // namespace
