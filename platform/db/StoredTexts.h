#pragma once

struct sqlite3_context;
struct sqlite3_value;

namespace db {

// tsql_stored's answer for a text written into a CHAR, VARCHAR, NCHAR or NVARCHAR(length) column, as the
// hospital's server answers with the ANSI warnings its driver switches on: a text of at most length
// characters (counted as the server counts them, in UTF-16 units) goes in whole; one longer only by
// trailing blanks goes in cut to length; any other longer one fails the statement with "String or binary
// data would be truncated." Numbers and NULL go in as they are.
void StoreText(sqlite3_context* ctx, sqlite3_value* value, int length);

}  // namespace db
