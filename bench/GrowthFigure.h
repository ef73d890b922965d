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

// The work timed on the short history and on the long one in turn over the rounds (so that a slow phase of
// the machine falls on both alike), each round's time in milliseconds; `reset` runs untimed after each side's
// round and takes away what its writes added, so that every round starts from the same rows. Prints the
// medians as the long over the short against kGrowthCeiling, and answers them, the short history's first.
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

    std::pair<double, double> Run() const
    {
        std::vector<double> shortTimes, longTimes;
        for (int round = 0; round < rounds; ++round) {
            shortTimes.push_back(shortRound());
            reset();
            longTimes.push_back(longRound());
            reset();
        }
        PrintRatio(what + QStringLiteral(", ") + longHistory, Median(longTimes), shortHistory, Median(shortTimes), ceiling);
        return {Median(shortTimes), Median(longTimes)};
    }
};

}  // namespace bench
