#pragma once
#include <QElapsedTimer>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

#include "bench/ShortForm.h"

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
// decide it (one run in the short form).
inline double MeanMilliseconds(int repeats, const std::function<void()>& run)
{
    repeats = Times(repeats);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repeats; ++i)
        run();
    return double(timer.nsecsElapsed()) / 1e6 / repeats;
}

// The same, each run after an untimed `prepare`: what comes before the timed step and is not part of it
// (the clerk's typing, the order sent again before its revocation).
inline double MeanMillisecondsAfter(int repeats, const std::function<void()>& prepare, const std::function<void()>& run)
{
    repeats = Times(repeats);
    qint64 nanoseconds = 0;
    for (int i = 0; i < repeats; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        run();
        nanoseconds += timer.nsecsElapsed();
    }
    return double(nanoseconds) / 1e6 / repeats;
}

// A figure printed for what it shows, with no ceiling to meet.
constexpr double kNoCeiling = 0;

// " (at most C)", and " NOT MET" after it where the figure is over its ceiling, so that a run's misses stand
// out; nothing for a figure without a ceiling, or in the short form, whose figures judge nothing.
inline QString Ceiling(double figure, double ceiling)
{
    if (ceiling <= kNoCeiling || ShortForm())
        return QString();
    return QStringLiteral(" (at most %1)%2").arg(ceiling, 0, 'g').arg(figure > ceiling ? QStringLiteral(" NOT MET") : QString());
}

// One figure beside its floor, with their ratio and the ratio's ceiling.
inline void PrintRatio(const QString& what, double programMs, const QString& floorWhat, double floorMs, double ceiling)
{
    const double ratio = programMs / floorMs;
    Out() << QStringLiteral("%1: %2 ms; %3: %4 ms; ratio %5%6\n")
                 .arg(what)
                 .arg(programMs, 0, 'f', 3)
                 .arg(floorWhat)
                 .arg(floorMs, 0, 'f', 3)
                 .arg(ratio, 0, 'f', 2)
                 .arg(Ceiling(ratio, ceiling));
    Out().flush();
}

// A list as its window shows it, the database layer's part of it and the raw query, with the window's ratio
// to the raw query against its ceiling and the database layer's beside it.
inline void PrintListRatios(const QString& what, double windowMs, double databaseMs, double rawMs, double ceiling)
{
    const double ratio = windowMs / rawMs;
    Out() << QStringLiteral("%1: window %2, db layer %3, raw %4 ms\n").arg(what).arg(windowMs, 0, 'f', 2).arg(databaseMs, 0, 'f', 2).arg(rawMs, 0, 'f', 2);
    Out() << QStringLiteral("ratio window / raw %1%2, db layer / raw %3\n")
                 .arg(ratio, 0, 'f', 2)
                 .arg(Ceiling(ratio, ceiling))
                 .arg(databaseMs / rawMs, 0, 'f', 2);
    Out().flush();
}

// Runs each measure once a round, in turn, for `rounds` rounds (so that a slow phase of the machine falls
// on every side alike), and gives each measure's median, in the order given.
inline std::vector<double> MediansOfRounds(int rounds, const std::vector<std::function<double()>>& measures)
{
    rounds = Times(rounds);
    std::vector<std::vector<double>> times(measures.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < measures.size(); ++i)
            times[i].push_back(measures[i]());
    }
    std::vector<double> medians;
    for (const std::vector<double>& each : times)
        medians.push_back(Median(each));
    return medians;
}

// The program's work and its floor timed in turn over the rounds (each a function giving one round's time in
// milliseconds), printed as their medians' ratio against its ceiling.
inline void PrintRatioOfRounds(int rounds, const QString& what, const std::function<double()>& program, const QString& floorWhat,
                               const std::function<double()>& floor, double ceiling)
{
    const std::vector<double> medians = MediansOfRounds(rounds, {program, floor});
    PrintRatio(what, medians[0], floorWhat, medians[1], ceiling);
}

}  // namespace bench
