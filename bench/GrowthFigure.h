#pragma once
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "bench/BenchFigures.h"

namespace bench {

// How much longer the same work may take on a visit with a long history of the same items than on one
// with a short history: a statement that reaches its row by walking the visit's rows shows here, whatever
// its floor does, since a floor that walks alike hides it in their ratio.
inline constexpr double kGrowthCeiling = 1.5;

// How much more the program's work may grow from the short history to the long one than the floor's same
// statements grow on the same two visits: where the floor grows too (the indexes it writes gain pages), that
// growth is the file's, not the program's.
inline constexpr double kGrowthOverFloorCeiling = 1.2;

// The work timed on the short history and on the long one in turn over the rounds (so that a slow phase of
// the machine falls on both alike), each round's time in milliseconds; `reset` runs untimed after each side's
// round and takes away what its writes added, so that every round starts from the same rows. Prints the
// medians as the long over the short against the ceiling, and answers them, the short history's first.
// With the floor's rounds on the two histories as well, prints the program's growth and the floor's, each
// with its medians, and holds their ratio (the program's over the floor's) to the ceiling instead.
struct GrowthFigure {
    QString what;
    QString shortHistory;
    QString longHistory;
    int rounds = 5;
    std::function<double()> shortRound;
    std::function<double()> longRound;
    std::function<void()> reset = [] {};
    // kNoCeiling for work whose result grows with the history (a list of every row of the visit), where the
    // growth is shown but the ratio to the floor on the long history is what must hold.
    double ceiling = kGrowthCeiling;
    std::function<double()> shortFloorRound = {};
    std::function<double()> longFloorRound = {};

    std::pair<double, double> Run() const
    {
        const bool withFloor = shortFloorRound && longFloorRound;
        std::vector<double> shortTimes, longTimes, shortFloorTimes, longFloorTimes;
        for (int round = 0; round < Times(rounds); ++round) {
            shortTimes.push_back(shortRound());
            reset();
            longTimes.push_back(longRound());
            reset();
            if (!withFloor)
                continue;
            shortFloorTimes.push_back(shortFloorRound());
            reset();
            longFloorTimes.push_back(longFloorRound());
            reset();
        }
        const double shortMs = Median(shortTimes), longMs = Median(longTimes);
        if (!withFloor) {
            PrintRatio(what + QStringLiteral(", ") + longHistory, longMs, shortHistory, shortMs, ceiling);
            return {shortMs, longMs};
        }
        const double growth = longMs / shortMs;
        const double floorGrowth = Median(longFloorTimes) / Median(shortFloorTimes);
        Out() << QStringLiteral("%1, %2 over %3: program %4 ms over %5 ms, growth %6; floor %7 ms over %8 ms, growth %9; "
                                "program's growth over the floor's %10%11\n")
                     .arg(what, longHistory, shortHistory)
                     .arg(longMs, 0, 'f', 3)
                     .arg(shortMs, 0, 'f', 3)
                     .arg(growth, 0, 'f', 2)
                     .arg(Median(longFloorTimes), 0, 'f', 3)
                     .arg(Median(shortFloorTimes), 0, 'f', 3)
                     .arg(floorGrowth, 0, 'f', 2)
                     .arg(growth / floorGrowth, 0, 'f', 2)
                     .arg(Ceiling(growth / floorGrowth, ceiling));
        Out().flush();
        return {shortMs, longMs};
    }
};

}  // namespace bench
