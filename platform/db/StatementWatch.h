#pragma once
#include <QString>
#include <QVariantList>
#include <source_location>

namespace db {

// A watch over the statements the program sends (Connection::Open, Execute and OpenRows on any connection),
// each with the place in the sources that sent it. Nothing watches in the program; a test run installs one
// to read every statement as the connection receives it, built whole.
using StatementWatcher = void (*)(const QString& sql, const QVariantList& params, const std::source_location& from);

// Installs the watch; nullptr removes it.
void WatchStatements(StatementWatcher watcher);

// Hands the statement to the watch, when one is installed and the statement is not the embedded server's own.
void Watch(const QString& sql, const QVariantList& params, const std::source_location& from);

// While one lives on its thread, the statements run there are the embedded server's own work (a procedure's
// or a function's body answering a call), not sent by the program, and are not watched.
class ServerWork {
public:
    ServerWork();
    ~ServerWork();
    ServerWork(const ServerWork&) = delete;
    ServerWork& operator=(const ServerWork&) = delete;
};

}  // namespace db
