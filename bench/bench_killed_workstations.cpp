// Eight workstations (processes) saving back to back on one embedded hospital file, each save a transaction
// that draws an admission number and writes a row: first for a while with no workstation killed, then as
// long again with one killed (SIGKILL, wherever it is: waiting for its turn, writing, or between saves)
// every few seconds and another started in its place. Prints for both runs the saves, the longest wait of
// a live workstation for its write turn and the saves refused; the run with kills must keep its longest
// wait within 1 s of the run without, and refuse no save.
//
//   bench_killed_workstations [seconds [seconds between kills [killed at once]]]      (60, 3 and 1; the program runs
//   its workstations itself)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
#include <vector>

#include "bench/BenchFolder.h"
#include "bench/ShortForm.h"
#include "bench/ThisProgram.h"
#include "platform/db/DbError.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"

namespace {

constexpr int kWorkstations = 8;
constexpr qint64 kMostAboveNoKills = 1000;

// One workstation: saves until the stop file exists; prints each save's wait for its turn in milliseconds,
// or "refused <ms>" for a save that was refused, one a line, as soon as it is known.
int Workstation(const QString& path, const QString& stop)
{
    auto conn = server::Open(path, false, server::IfMissing::Refuse);
    while (!QFile::exists(stop)) {
        QElapsedTimer waited;
        waited.start();
        try {
            db::Transaction transaction(*conn);
            const qint64 wait = waited.elapsed();
            const QString number = conn->Call(QStringLiteral("PATIENT_DATA..ER_NewIDNum"), {}, {QStringLiteral("@ERIDNum")})
                                       .Output(QStringLiteral("@ERIDNum"))
                                       .toString();
            conn->Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Remarks) VALUES (?, 'saved')"), {number});
            transaction.Commit();
            std::printf("%lld\n", static_cast<long long>(wait));
        } catch (const db::DbError& e) {
            std::printf("refused %lld\n", static_cast<long long>(waited.elapsed()));
            std::fprintf(stderr, "save refused after %lld ms: %s\n", static_cast<long long>(waited.elapsed()), e.what());
        }
        std::fflush(stdout);
    }
    return 0;
}

struct Outcome {
    int saves = 0;
    int refused = 0;
    int kills = 0;
    qint64 longestWaitMs = 0;
};

// What a workstation said so far: its complete lines; a killed one's last line may be cut short.
void Count(QProcess& process, Outcome& outcome)
{
    while (process.canReadLine()) {
        const QString line = QString::fromUtf8(process.readLine()).trimmed();
        if (line.startsWith(QLatin1String("refused"))) {
            ++outcome.refused;
            continue;
        }
        bool ok = false;
        const qint64 wait = line.toLongLong(&ok);
        if (!ok)
            continue;
        ++outcome.saves;
        outcome.longestWaitMs = std::max(outcome.longestWaitMs, wait);
    }
}

std::unique_ptr<QProcess> Start(const QString& path, const QString& stop)
{
    return bench::StartThisProgram({QStringLiteral("--workstation"), path, stop});
}

Outcome Run(const QString& path, const QString& folder, int seconds, int killEveryMs, int killedAtOnce)
{
    const QString stop = folder + QStringLiteral("/stop");
    QFile::remove(stop);
    std::vector<std::unique_ptr<QProcess>> running;
    for (int i = 0; i < kWorkstations; ++i)
        running.push_back(Start(path, stop));
    Outcome outcome;
    QElapsedTimer wall;
    wall.start();
    qint64 nextKill = killEveryMs;
    while (wall.elapsed() < seconds * 1000LL) {
        for (auto& process : running) {
            process->waitForReadyRead(0);
            Count(*process, outcome);
        }
        if (killEveryMs > 0 && wall.elapsed() >= nextKill) {
            std::vector<int> victims(kWorkstations);
            std::iota(victims.begin(), victims.end(), 0);
            std::shuffle(victims.begin(), victims.end(), *QRandomGenerator::global());
            victims.resize(killedAtOnce);
            for (int victim : victims)
                running[victim]->kill();
            for (int victim : victims) {
                running[victim]->waitForFinished(-1);
                Count(*running[victim], outcome);
                running[victim] = Start(path, stop);
                ++outcome.kills;
            }
            nextKill += killEveryMs;
        }
        QThread::msleep(20);
    }
    QFile marker(stop);
    (void)marker.open(QIODevice::WriteOnly);
    marker.close();
    for (auto& process : running) {
        process->waitForFinished(-1);
        Count(*process, outcome);
    }
    return outcome;
}

}  // namespace

int main(int argc, char** argv)
{
    db::SetUpProcess();  // as the program starts
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--workstation"))
        return Workstation(args.value(2), args.value(3));

    // The short form: two seconds of each, a kill every second.
    const int seconds = args.size() > 1 ? std::max(5, args.value(1).toInt()) : bench::ShortForm() ? 2 : 60;
    const int killEverySeconds = args.size() > 2 ? std::max(1, args.value(2).toInt()) : bench::ShortForm() ? 1 : 3;
    const int killedAtOnce = args.size() > 3 ? std::clamp(args.value(3).toInt(), 1, kWorkstations) : 1;
    const bench::BenchFolder dir;
    const QString path = dir.File(QStringLiteral("hospital.sqlite"));
    server::Open(path, false);

    const Outcome calm = Run(path, dir.Path(), seconds, 0, 0);
    std::printf("%d workstations, %d s, none killed:            %6d saves   longest wait %6lld ms   refused %d\n",
                kWorkstations, seconds, calm.saves, static_cast<long long>(calm.longestWaitMs), calm.refused);
    std::fflush(stdout);
    const Outcome killed = Run(path, dir.Path(), seconds, killEverySeconds * 1000, killedAtOnce);
    const qint64 above = killed.longestWaitMs - calm.longestWaitMs;
    std::printf("%d workstations, %d s, %d killed every %d s:    %6d saves   longest wait %6lld ms (%+lld ms, at most +%lld)%s   "
                "refused %d%s   (%d kills)\n",
                kWorkstations, seconds, killedAtOnce, killEverySeconds, killed.saves, static_cast<long long>(killed.longestWaitMs),
                static_cast<long long>(above), static_cast<long long>(kMostAboveNoKills),
                above > kMostAboveNoKills && !bench::ShortForm() ? " NOT MET" : "", killed.refused,
                killed.refused > 0 && !bench::ShortForm() ? " NOT MET" : "", killed.kills);
    return 0;
}
