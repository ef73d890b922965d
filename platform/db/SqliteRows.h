#pragma once
#include <QVariant>
#include <memory>

#include "platform/db/Recordset.h"
#include "platform/db/RowView.h"

struct sqlite3;
struct sqlite3_stmt;

// Values bound and rows read straight on a SQLite statement, as the Qt driver binds and reads them:
// a null text, date or byte array binds NULL; integers read as 64-bit numbers, reals as doubles, text as
// text, NULL as a null text.
namespace db {

// Binds a value to a '?' (from 1). A text is bound as UTF-8, made in text; neither text nor a byte array
// value is copied again, so both must outlive the run.
void BindValue(sqlite3_stmt* statement, int index, const QVariant& value, QByteArray& text);
// Whether BindValue binds the value as a text: a text, a date or time, any kind but a number or a byte array;
// never NULL.
bool BindsAsText(const QVariant& value);

// Reads the rows of a statement that has just been stepped to answer (SQLITE_ROW or SQLITE_DONE) on to
// its end; another step answer throws DbError with SQLite's message, quoting the statement. A statement
// run again may pass the field names its last run read (shared, not built again; they are set to the names
// read when missing or of another width).
Recordset ReadRows(sqlite3* handle, sqlite3_stmt* statement, int stepped, const QString& quoted,
                   std::shared_ptr<const FieldNames>* names = nullptr);

// As ReadRows, but hands each row to visit as it is read and keeps none.
void VisitRows(sqlite3* handle, sqlite3_stmt* statement, int stepped, const QString& quoted,
               std::shared_ptr<const FieldNames>* names, const RowVisitor& visit);

}  // namespace db
