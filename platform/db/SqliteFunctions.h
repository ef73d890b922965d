#pragma once
#include <QString>

struct sqlite3;

namespace db {

// Registers on one SQLite handle the functions and the collations (TSQL for text, TSQLDATE for dates) that
// translated statements call.
// currentDatabase answers DB_NAME(); it must outlive the handle.
void RegisterTsqlFunctions(sqlite3* handle, const QString* currentDatabase);

}  // namespace db
