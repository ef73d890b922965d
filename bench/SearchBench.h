#pragma once
#include <QString>
#include <functional>

#include "bench/BenchFigures.h"

namespace bench {

// A look-up timed three ways in turn over rounds (five of ten runs each, by default): its statement through the database
// layer (every row read), the whole search in its window (the statement and the list filled, offscreen), and
// the raw query of the same rows on a SQLite handle of its own. It prints the medians and both ratios to
// the raw query; the window's against its ceiling.
struct SearchBench {
    QString title;          // what was searched, and what matched, printed first
    QString statementWhat;  // the database layer's part, as it is named in the output
    QString windowWhat;     // the window's search, as it is named in the output
    double ceiling = 1.5;   // of the window's search against the raw query
    int windowSearches = 1;  // searches one run of `window` makes (a keystroke typed and taken back makes 2)
    int repeats = 10;        // runs a round
    int rounds = 5;          // rounds the medians are taken of
    std::function<void()> statement;
    std::function<void()> window;
    std::function<void()> raw;
    std::function<QString()> matches;  // said after the title once the rounds have run

    void Run() const
    {
        const std::vector<double> medians = MediansOfRounds(rounds, {
            [&] { return MeanMilliseconds(repeats, statement); },
            [&] { return MeanMilliseconds(repeats, window) / windowSearches; },
            [&] { return MeanMilliseconds(repeats, raw); },
        });
        Out() << title << (matches ? matches() : QString()) << "\n";
        PrintRatio(QStringLiteral("  ") + statementWhat, medians[0], QStringLiteral("raw query"), medians[2], kNoCeiling);
        PrintRatio(QStringLiteral("  ") + windowWhat, medians[1], QStringLiteral("raw query"), medians[2], ceiling);
    }
};

}  // namespace bench
