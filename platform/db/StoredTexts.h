#pragma once

class QString;
class QVariant;
struct sqlite3_context;
struct sqlite3_value;

namespace db {

// What the hospital's server answers, with the ANSI warnings its driver switches on, for a text written into
// a CHAR, VARCHAR, NCHAR or NVARCHAR(length) column: a text of at most length characters (counted as the
// server counts them, in UTF-16 units) goes in whole; one longer only by trailing blanks goes in cut to
// length; any other longer one fails the statement with this message.
inline constexpr char kTextTruncated[] = "String or binary data would be truncated.";

// tsql_stored's answer for a text the statement works out (a written text, a column, an expression). Numbers
// and NULL go in as they are.
void StoreText(sqlite3_context* ctx, sqlite3_value* value, int length);

// The same for a text: true when it goes in, cut to length where only blanks passed it; false when the
// statement must fail.
bool FitText(QString& text, int length);

// A value bound to a '?' written into such a column: one that binds as no text, and a text that fits (at the
// cost of one comparison), bind as they stand; a longer text binds cut (its text in `cut`) or fails the
// statement.
enum class BoundText { AsItStands, Cut, Refused };
BoundText FitBoundValue(const QVariant& value, int length, QString& cut);

}  // namespace db
