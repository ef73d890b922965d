#pragma once
#include <QList>
#include <QString>
#include <utility>

#include "platform/db/Connection.h"
#include "session/shared/ErrorRule.h"
#include "session/checks/CheckValues.h"

// What each request check and each price, catalogue and stock look-up asks the database, what it answers
// when nothing is found and how it fails: one row per check in RequestCheckTable.cpp and per look-up in
// LookupTable.cpp, so that all of them can be read, and tested, as two tables.
namespace modGlobals::checks {

// Each row names its error rule with the one shared rule set.
using modGlobals::OnError;

enum class Source {
    Statement,  // a T-SQL query, one '?' per value in the order the check binds them
    Procedure,  // a stored procedure, its arguments in order
};

struct CheckDef {
    const char* name;
    Source source;
    const char* sql;           // the statement or the procedure's DATABASE..name
    const char* nothingFound;  // the answer when nothing comes back, as a reader would write it
    OnError onError;
};

const QList<CheckDef>& RequestChecks();
const QList<CheckDef>& PriceAndStockLookups();
// The row of the named check or look-up; a name in neither table is a programming error (std::logic_error).
const CheckDef& FindCheck(const char* name);

// Runs the row's statement, or calls its procedure, on the session connection with the values bound.
db::Recordset Read(const CheckDef& def, const db::Params& params);
// Whether Read returns a row.
bool Exists(const CheckDef& def, const db::Params& params);
// The same on the given connection, inside the caller's transaction.
db::Recordset Read(db::Connection& conn, const CheckDef& def, const db::Params& params);
bool Exists(db::Connection& conn, const CheckDef& def, const db::Params& params);

// Runs a check's body under its row's error rule (see RunUnderRule).
template <class Result, class Body>
Result Guarded(const CheckDef& def, Body&& body)
{
    return RunUnderRule<Result>(def.onError, std::forward<Body>(body));
}

}  // namespace modGlobals::checks
