#pragma once
#include <QtGlobal>

namespace db {

// Transactions committed in this process, on any connection (the outermost commits; a savepoint released
// inside a save is part of that save). A window showing what saves write tells by it whether anything of
// the program's may have changed since it last read; reading it costs nothing.
quint64 TransactionsCommitted();

}  // namespace db
