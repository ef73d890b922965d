#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/RawSqlite.h"
#include "platform/db/Connection.h"

namespace bench {

// A save and its floor, timed over the rounds twice: with the disk's sync, as the program saves, then
// without it on both sides, which leaves the processor's work alone (the sync dominates on a slow disk).
// Each pass prints its ratio with "synchronous=FULL" or "=OFF" after `what`; the program's connection is
// left at FULL. `round` times one round of the program's save or of the floor's, in milliseconds per save.
struct SyncPasses {
    QString what;
    QString file;  // the database both sides write
    double ceiling = 3;
    int rounds = 5;
    std::function<void(const QString& pragma)> floorPragma;
    std::function<double()> programRound;
    std::function<double()> floorRound;

    void Run(db::Connection& conn) const
    {
        RawWriter logKeeper(file);
        for (const char* sync : {"FULL", "OFF"}) {
            const QString pragma = QStringLiteral("PRAGMA synchronous=") + QLatin1String(sync);
            conn.Execute(pragma);
            floorPragma(pragma);
            std::vector<double> program, floor;
            for (int round = 0; round < Times(rounds); ++round) {
                StartFromAnEmptyLog(logKeeper);
                program.push_back(programRound());
                StartFromAnEmptyLog(logKeeper);
                floor.push_back(floorRound());
            }
            PrintRatio(what + QStringLiteral(", synchronous=") + QLatin1String(sync), Median(program), QStringLiteral("raw SQLite"),
                       Median(floor), ceiling);
        }
        conn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
        floorPragma(QStringLiteral("PRAGMA synchronous=FULL"));
    }

private:
    // Copies the write-ahead log into the file, untimed, before each round. A round of twenty saves writes
    // about as many pages as the log takes before SQLite copies it back, so without this the copy fell in
    // the same side's rounds run after run and that side paid for the other's pages too. Run on a handle of
    // its own, so that neither side's connection does any of it.
    static void StartFromAnEmptyLog(RawWriter& logKeeper) { logKeeper.Exec("PRAGMA wal_checkpoint(RESTART)"); }
};

}  // namespace bench
