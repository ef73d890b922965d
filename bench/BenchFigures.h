#pragma once
#include <QTextStream>
#include <algorithm>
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

}  // namespace bench
