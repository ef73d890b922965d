#pragma once
#include <QString>

// Workstations that share one embedded file take its write lock in turn, first come, first served.
//
// SQLite's own wait is unfair between processes: a waiter sleeps in growing steps while the process that has
// just committed takes the lock straight back, so under load one workstation can wait past its timeout. Here
// each writer takes a ticket in a side file (<database>-turns) and waits until every writer before it has
// finished. Tickets, and whose turn it is, are held as open-file-description locks on bytes of the side file,
// so a workstation killed while waiting or writing gives its place up with its process, and those behind it
// keep their order. A waiter sleeps until a writer ends its turn and wakes it, rather than looking again and
// again.
//
// The turns only order the writers: SQLite's lock still keeps them apart, so where turns cannot be kept (no
// side file, another program writing) the writers fall back to SQLite's wait.
namespace db {

class WriteTurns {
public:
    explicit WriteTurns(const QString& databasePath);
    ~WriteTurns();
    WriteTurns(const WriteTurns&) = delete;
    WriteTurns& operator=(const WriteTurns&) = delete;

    // Waits for this writer's turn, drawing its ticket included; false when timeoutMs ran out first (the writer
    // then holds no turn and is out of the line, and those behind it go on).
    bool Take(int timeoutMs);
    // Ends this writer's turn; the next writer in line goes on. Does nothing when no turn is held.
    void Release();

    // How many turns writers have asked for on the file so far (0 when none or without a side file).
    static quint64 TurnsAsked(const QString& databasePath);

private:
    bool OpenSideFile();
    void MapSharedPage();

    QString sidePath_;
    int fd_ = -1;
    qint64 slot_ = -1;  // the byte this writer holds while it waits and while it writes
    void* shared_ = nullptr;  // the side file's first page, where waiters sleep until a turn ends
};

}  // namespace db
