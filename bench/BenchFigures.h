#pragma once
#include <QElapsedTimer>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

// What every benchmark prints its figures with: standard output, and the median of its rounds.
namespace bench {

inline QTextStream& Out()
{
    static QTextStream out(stdout);
    return out;
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The mean time of one run, in milliseconds, over the repeats of one round, so that one late run does not
// decide it.
inline double MeanMilliseconds(int repeats, const std::function<void()>& run)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repeats; ++i)
        run();
    return double(timer.nsecsElapsed()) / 1e6 / repeats;
}

// One figure beside its floor, with their ratio and the ratio's ceiling.
inline void PrintRatio(const QString& what, double programMs, const QString& floorWhat, double floorMs, double ceiling)
{
    Out() << QStringLiteral("%1: %2 ms; %3: %4 ms; ratio %5 (at most %6)\n")
                 .arg(what)
                 .arg(programMs, 0, 'f', 3)
                 .arg(floorWhat)
                 .arg(floorMs, 0, 'f', 3)
                 .arg(programMs / floorMs, 0, 'f', 2)
                 .arg(ceiling, 0, 'g');
    Out().flush();
}

}  // namespace bench
