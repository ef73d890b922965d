#pragma once
#include <QtGlobal>
#include <algorithm>

// The short form in which the test command runs every benchmark (ER_BENCH_SHORT=1 in its environment): one
// round of one run, on files a thousandth of their size (a few rows where that is less), no ceiling judged.
// It shows that the benchmark still runs to its end, so that one that no longer does fails the test command;
// its figures mean nothing.
namespace bench {

inline bool ShortForm()
{
    static const bool on = qEnvironmentVariableIntValue("ER_BENCH_SHORT") != 0;
    return on;
}

// Rounds, or runs of one round: one in the short form.
inline int Times(int full)
{
    return ShortForm() ? 1 : full;
}

// The rows of a kind a file is filled with: a thousandth in the short form, and then at least `least`.
inline int Rows(int full, int least = 10)
{
    return ShortForm() ? std::max(least, full / 1000) : full;
}

}  // namespace bench
