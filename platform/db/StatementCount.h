#pragma once
#include <QtGlobal>

namespace db {

// Statements the embedded server has run in this process: the program's own, those of the procedures it
// answers, and the transaction and savepoint statements around them. The benchmarks set a save's count
// beside that of the same rows written by hand; reading it costs nothing.
quint64 EmbeddedStatementsRun();

}  // namespace db
