// Admission numbers drawn by several workstations (processes) on one embedded hospital file: draws per
// second for 1, 4 and 8 workstations, then 8 workstations each holding the write lock 20 ms per draw, with
// the longest any draw waited for the lock and how many failed.
//
//   bench_draws [draws]      (1000 draws in all for each line; the program runs its workstations itself)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/BenchFolder.h"
#include "bench/ShortForm.h"
#include "platform/db/DbError.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"

namespace {

struct Outcome {
    int drawn = 0;
    int failed = 0;
    qint64 longestWaitMs = 0;
};

// One workstation: draws numbers, each in its own transaction held holdMs; prints "drawn failed longest-wait".
int Workstation(const QString& path, int draws, int holdMs)
{
    Outcome outcome;
    auto conn = server::Open(path, false, server::IfMissing::Refuse);
    for (int i = 0; i < draws; ++i) {
        QElapsedTimer waited;
        waited.start();
        try {
            db::Transaction transaction(*conn);
            outcome.longestWaitMs = std::max(outcome.longestWaitMs, waited.elapsed());
            conn->Call(QStringLiteral("PATIENT_DATA..ER_NewIDNum"), {}, {QStringLiteral("@ERIDNum")});
            if (holdMs > 0)
                QThread::msleep(holdMs);
            transaction.Commit();
            ++outcome.drawn;
        } catch (const db::DbError& e) {
            ++outcome.failed;
            std::fprintf(stderr, "draw failed after %lld ms: %s\n", static_cast<long long>(waited.elapsed()), e.what());
        }
    }
    std::printf("%d %d %lld\n", outcome.drawn, outcome.failed, static_cast<long long>(outcome.longestWaitMs));
    return 0;
}

// Runs the workstations at once and sums what they say; answers the draws per second over the whole run.
double Run(const QString& path, int workstations, int drawsEach, int holdMs, Outcome& total)
{
    QElapsedTimer wall;
    wall.start();
    std::vector<std::unique_ptr<QProcess>> running;
    for (int i = 0; i < workstations; ++i) {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--workstation"), path, QString::number(drawsEach), QString::number(holdMs)});
        running.push_back(std::move(process));
    }
    for (auto& process : running) {
        process->waitForFinished(-1);
        const QStringList said = QString::fromUtf8(process->readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
        if (said.size() != 3 || process->exitCode() != 0) {
            total.failed += drawsEach;
            continue;
        }
        total.drawn += said[0].toInt();
        total.failed += said[1].toInt();
        total.longestWaitMs = std::max(total.longestWaitMs, said[2].trimmed().toLongLong());
    }
    return total.drawn * 1000.0 / std::max<qint64>(1, wall.elapsed());
}

void Print(const char* what, int workstations, int drawsEach, double perSecond, const Outcome& outcome)
{
    std::printf("%-22s %2d x %4d   %8.1f draws/s   longest wait %6lld ms   failed %d\n", what, workstations, drawsEach,
                perSecond, static_cast<long long>(outcome.longestWaitMs), outcome.failed);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    db::SetUpProcess();  // as the program starts
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--workstation"))
        return Workstation(args.value(2), args.value(3).toInt(), args.value(4).toInt());

    const int draws = args.size() > 1 ? std::max(8, args.value(1).toInt()) : bench::Rows(1000, 8);
    const bench::BenchFolder dir;
    const QString path = dir.File(QStringLiteral("hospital.sqlite"));
    server::Open(path, false);

    for (int workstations : {1, 4, 8}) {
        Outcome outcome;
        const double perSecond = Run(path, workstations, draws / workstations, 0, outcome);
        Print("draws", workstations, draws / workstations, perSecond, outcome);
    }
    Outcome held;
    const int heldEach = bench::Rows(125, 1);
    const double perSecond = Run(path, 8, heldEach, 20, held);
    Print("holding the lock 20 ms", 8, heldEach, perSecond, held);
    return 0;
}
