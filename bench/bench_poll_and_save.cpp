// Two workstations saving (each save a transaction that draws an admission number, writes a row and holds
// the write lock 20 ms) while 0 or 8 other workstations poll their alerts, a round every 100 ms (fifty times
// the program's 5 s), and then back to back. Prints the longest, the 95th-percentile and the median wait of
// a save for its write turn, beside the same saves with no polling workstation (the floor) as a ratio. The
// "taking a turn" lines poll as every poll did before the reading procedures were marked as readers: each
// poll in a transaction of its own. Back to back, eight pollers keep the processors busy, so that line
// measures the machine as much as the lock.
//
//   bench_poll_and_save [saves]      (100 saves per saving workstation; the program runs its workstations itself)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/BenchFolder.h"
#include "bench/ShortForm.h"
#include "bench/ThisProgram.h"
#include "platform/db/DbError.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"

namespace {

constexpr int kHoldMs = 20;
constexpr int kPollers = 8;

enum class Polls { None, AsReaders, TakingTheWriteTurn };

// One saving workstation: prints every save's wait for its turn, in milliseconds, one a line.
int Saver(const QString& path, int saves)
{
    auto conn = server::Open(path, false, server::IfMissing::Refuse);
    for (int i = 0; i < saves; ++i) {
        QElapsedTimer waited;
        waited.start();
        db::Transaction transaction(*conn);
        const qint64 wait = waited.elapsed();
        const QString number = conn->Call(QStringLiteral("PATIENT_DATA..ER_NewIDNum"), {}, {QStringLiteral("@ERIDNum")})
                                   .Output(QStringLiteral("@ERIDNum"))
                                   .toString();
        conn->Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Remarks) VALUES (?, 'saved')"), {number});
        QThread::msleep(kHoldMs);
        transaction.Commit();
        std::printf("%lld\n", static_cast<long long>(wait));
    }
    return 0;
}

// One polling workstation: the main window's alert polls, round after round, until the stop file exists.
int Poller(const QString& path, const QString& stop, bool takeTurn, int paceMs)
{
    auto conn = server::Open(path, false, server::IfMissing::Refuse);
    const QStringList polls = {QStringLiteral("PATIENT_DATA..GetTotalERCount"), QStringLiteral("PATIENT_DATA..spER_LoadDischargeNoticeCount"),
                               QStringLiteral("PATIENT_DATA..sp_Get_ER_PatientList_For_Dcr"), QStringLiteral("STATION..GetLBAbnormalResult")};
    while (!QFile::exists(stop)) {
        if (paceMs > 0)
            QThread::msleep(paceMs);
        for (const QString& poll : polls) {
            if (takeTurn) {
                db::Transaction transaction(*conn);
                conn->Call(poll);
                transaction.Commit();
            } else {
                conn->Call(poll);
            }
        }
    }
    return 0;
}

struct Waits {
    qint64 longest = 0;
    double median = 0;
    double p95 = 0;  // a loaded machine's scheduling makes the longest wait noisy; the 95th percentile less so
    int failed = 0;
};

Waits Run(const QString& path, const QString& folder, int saves, Polls polls, int paceMs = 0)
{
    const QString stop = folder + QStringLiteral("/stop");
    QFile::remove(stop);
    std::vector<std::unique_ptr<QProcess>> pollers;
    if (polls != Polls::None)
        for (int i = 0; i < kPollers; ++i)
            pollers.push_back(bench::StartThisProgram({QStringLiteral("--poller"), path, stop,
                                                        polls == Polls::TakingTheWriteTurn ? QStringLiteral("1") : QStringLiteral("0"),
                                                        QString::number(paceMs)}));
    if (!pollers.empty())
        QThread::msleep(500);  // the pollers are polling before the first save
    std::vector<std::unique_ptr<QProcess>> savers;
    for (int i = 0; i < 2; ++i)
        savers.push_back(bench::StartThisProgram({QStringLiteral("--saver"), path, QString::number(saves)}));
    std::vector<qint64> waits;
    Waits result;
    for (auto& saver : savers) {
        saver->waitForFinished(-1);
        const QStringList lines = QString::fromUtf8(saver->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        result.failed += saves - int(lines.size());
        for (const QString& line : lines)
            waits.push_back(line.toLongLong());
    }
    QFile marker(stop);
    (void)marker.open(QIODevice::WriteOnly);
    marker.close();
    for (auto& poller : pollers)
        poller->waitForFinished(-1);
    if (!waits.empty()) {
        std::sort(waits.begin(), waits.end());
        result.longest = waits.back();
        result.median = double(waits[waits.size() / 2]);
        result.p95 = double(waits[waits.size() * 95 / 100]);
    }
    return result;
}

void Print(const char* what, const Waits& waits, const Waits& floor)
{
    std::printf("%-42s longest wait %5lld ms (floor %5lld ms, x%.2f)   95%% %5.1f ms (floor %5.1f ms, x%.2f)   "
                "median %5.1f ms (floor %5.1f ms)   failed %d\n",
                what, static_cast<long long>(waits.longest), static_cast<long long>(floor.longest),
                double(waits.longest) / double(std::max<qint64>(1, floor.longest)), waits.p95, floor.p95,
                waits.p95 / std::max(1.0, floor.p95), waits.median, floor.median, waits.failed);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    db::SetUpProcess();  // as the program starts
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--saver"))
        return Saver(args.value(2), args.value(3).toInt());
    if (args.value(1) == QLatin1String("--poller"))
        return Poller(args.value(2), args.value(3), args.value(4) == QLatin1String("1"), args.value(5).toInt());

    const int saves = args.size() > 1 ? std::max(10, args.value(1).toInt()) : bench::Rows(100, 5);
    const bench::BenchFolder dir;
    const QString path = dir.File(QStringLiteral("hospital.sqlite"));
    server::Open(path, true);

    const Waits floor = Run(path, dir.Path(), saves, Polls::None);
    Print("2 saving, no polling workstation (floor)", floor, floor);
    Print("8 polling every 100 ms, reads take no turn", Run(path, dir.Path(), saves, Polls::AsReaders, 100), floor);
    Print("8 polling every 100 ms, each taking a turn", Run(path, dir.Path(), saves, Polls::TakingTheWriteTurn, 100), floor);
    Print("8 polling back to back, reads take no turn", Run(path, dir.Path(), saves, Polls::AsReaders), floor);
    Print("8 polling back to back, each taking a turn", Run(path, dir.Path(), saves, Polls::TakingTheWriteTurn), floor);
    return 0;
}
