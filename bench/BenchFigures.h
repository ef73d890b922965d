#pragma once
#include <QElapsedTimer>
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

// The mean time of one run over `repeats` runs, so that one late run does not decide a round.
inline double MeanMilliseconds(int repeats, const std::function<void()>& run)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repeats; ++i)
        run();
    return double(timer.nsecsElapsed()) / 1e6 / repeats;
}

}  // namespace bench
