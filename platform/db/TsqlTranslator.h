#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "platform/db/StoredTypes.h"

// Translates the T-SQL subset that the system's statements use into SQLite for the embedded server.
//
// The subset: DATABASE..object and DATABASE.dbo.object names (any letter case); [bracketed] names;
// N'...' literals; binary literals 0x...; GETDATE(), Host_Name(), DB_NAME(), SCOPE_IDENTITY(), @@IDENTITY; ISNULL, LEN, LEFT,
// RIGHT, SUBSTRING, CHARINDEX, CONCAT, ISNUMERIC, ISDATE, SPACE, REPLICATE, YEAR, MONTH, DAY;
// DATEDIFF, DATEADD, DATEPART with their date-part words; CONVERT(type, x[, style]) and CAST(x AS type)
// for text, date, whole and decimal types and the date styles of the server; TOP n (also TOP (n), TOP ?);
// table hints WITH (NOLOCK) and the like (dropped); information_schema.parameters and sys.procedures;
// USE db; EXEC db..proc (also a batch that starts with a procedure's name) with literal or '?' arguments;
// GETDATE() +/- days; the server's scalar functions, DATABASE.dbo.fn_Name(...); COL_LENGTH; OBJECT_ID; and
// IF <condition> BEGIN <statements> END, whose condition is tested when the batch runs.
// Columns created DATETIME (or DATE) compare as dates with a date written as text in any form the server
// reads ('12/10/2026'), as the server's implicit conversion does; MONEY and DECIMAL columns keep fractions
// in arithmetic on whole amounts. Text columns, and the texts a statement works out (ISNULL, LTRIM, CASE,
// joined texts), compare, group and sort without regard to letter case. With Context::tableColumns, each
// value an INSERT or UPDATE writes to a number, date or sized text column is converted as the server
// converts it, and one the server would refuse (a text longer than its column among them) fails the
// statement with the server's message.
//
// String '+': it becomes '||' when one operand of a chain of '+' is text for certain: a string literal,
// a text function (CONVERT/CAST to a character type, LTRIM, RTRIM, UPPER, LOWER, SUBSTRING, LEFT, RIGHT,
// REPLACE, SPACE, REPLICATE, Host_Name, DATENAME, CHAR, CONCAT), an ISNULL/COALESCE with a string
// argument, a CASE that yields a string literal, or a bracketed chain that is itself text. Otherwise a
// chain of single operands (columns, '?', calls, brackets) joined by '+' is decided row by row as the
// server does: two texts join, a number with a number or with a numeric text adds. A '+' beside '*',
// '/', '%' or after a '-' stays arithmetic; to join there, write CONCAT(a, b).
//
// Anything outside the subset (DECLARE, variables, temporary tables, SELECT ... INTO, APPLY, PIVOT,
// MERGE, OUTPUT, TOP ... PERCENT, unknown date parts or styles, IF ... ELSE, other sys views, functions the
// server does not have) throws DbError quoting the statement.
namespace db::tsql {

struct ExecArg {
    int param = -1;    // index into the batch's bound values, or -1 for a literal
    QVariant literal;  // a NULL QVariant for NULL
};

struct Step {
    enum Kind { Sql, Use, Exec, If } kind = Sql;
    QString sql;              // Sql: SQLite text with ?1..?n; If: a query answering 1 when the condition holds
    QList<int> params;        // Sql, If: the batch value bound to each ?k
    // Sql: for each ?k, the length of the sized text column it is written into, or 0: a text bound there is
    // held to that length as it is bound (db::FitText), instead of by a function of the statement.
    QList<int> textLengths;
    QString name;             // Use: the database; Exec: the procedure
    QList<ExecArg> args;      // Exec: its arguments in order
    int bodyEnd = -1;         // If: the first step after its block, where the batch goes on when it does not hold
};

// A declared type as the embedded store keeps it ("INT", "MONEY REAL", "DECIMAL REAL(12,4)", "DATETIME", ...,
// and in older files "REAL" for money or a decimal, "DECIMAL REAL" for a decimal).
StoredType StoredTypeOf(const QString& declaredType);
// An older file's name for a money or decimal column ("REAL", "DECIMAL REAL"), which gives neither which of
// the two the column is nor a decimal's digits; or for a text column ("TEXT"), which gives no length.
bool IsOlderTypeName(const QString& declaredType);
// The last: a text of no length, as an older file declares its sized text columns too.
bool IsOlderTextTypeName(const QString& declaredType);

// The columns of a table in their order, with what each holds.
struct TableColumns {
    QStringList names;
    QList<StoredType> types;
    QHash<QString, StoredType> byName;  // by the name in upper case
};

struct Context {
    QString currentDatabase;                              // for names that give no database
    std::function<bool(const QString&)> tableExists;      // "DB..table" -> known to the server
    std::function<bool(const QString&)> functionExists;   // "DB..fn_X" -> a scalar function of the server
    // "DB..table" -> its columns; null for a table the server does not know. Without it, values are written
    // unchecked.
    std::function<std::shared_ptr<const TableColumns>(const QString&)> tableColumns;
};

// Splits a batch into its statements and translates each. Throws DbError quoting the batch.
QList<Step> Translate(const QString& batch, const Context& context = {});

// Transactions are begun, committed and rolled back through the connection (its Transaction guard), never
// in statement text, where they could commit behind the guard: throws DbError quoting the batch when a
// statement of it does (BEGIN, COMMIT, ROLLBACK, SAVE TRANSACTION, SAVEPOINT, RELEASE, END, ATTACH, DETACH).
// Translate refuses them too.
void RefuseTransactionControl(const QString& batch);

}  // namespace db::tsql
