#pragma once
#include <QString>
#include <functional>

#include "bench/BenchFigures.h"
#include "platform/db/StatementCount.h"

namespace bench {

// The statements one save runs on the embedded server beside those its floor runs for the same rows,
// counted over one save of each side (untimed) and printed with their ratio and its ceiling. Every
// statement counts alike: the transaction's and the savepoints' as much as the rows'.
inline void PrintStatementCounts(const QString& what, const std::function<void()>& programSave,
                                 const std::function<void()>& floorSave, const std::function<quint64()>& floorCount,
                                 double ceiling)
{
    const quint64 programBefore = db::EmbeddedStatementsRun();
    programSave();
    const quint64 program = db::EmbeddedStatementsRun() - programBefore;
    const quint64 floorBefore = floorCount();
    floorSave();
    const quint64 floor = floorCount() - floorBefore;
    const double ratio = double(program) / double(floor);
    Out() << QStringLiteral("%1: %2 statements; raw SQLite: %3 statements; ratio %4%5\n")
                 .arg(what)
                 .arg(program)
                 .arg(floor)
                 .arg(ratio, 0, 'f', 2)
                 .arg(Ceiling(ratio, ceiling));
    Out().flush();
}

}  // namespace bench
