#pragma once
#include <QString>

struct sqlite3;

namespace db {

class Connection;
class FunctionRegistry;

// Registers on one SQLite handle the functions and the collations (TSQL for text, TSQLDATE for dates) that
// translated statements call.
// currentDatabase answers DB_NAME(); it must outlive the handle.
void RegisterTsqlFunctions(sqlite3* handle, const QString* currentDatabase);

// Registers tsql_stored(value, kind), through which the translated INSERT and UPDATE write each value of a
// number, date or sized text column (StoredValues.cpp).
void RegisterStoredValueCheck(sqlite3* handle);

// Registers on one SQLite handle each scalar function of the server under its "DATABASE..NAME", which the
// translator writes for DATABASE.dbo.name(...). Its body runs on conn; both must outlive the handle.
void RegisterServerFunctions(sqlite3* handle, Connection& conn, const FunctionRegistry& functions);

}  // namespace db
