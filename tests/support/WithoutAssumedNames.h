#pragma once
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// A hospital's server may hold none of the tables and columns the program assumes beyond those its
// databases are documented to hold (platform/server/schema/assumed_names.txt). These helpers make the test's
// hospital such a server and tell what the program then showed.
namespace build {

// Takes every table and column of that list out of the hospital behind the connection, as a server without
// them is: meant for after the test's rows are in and before its windows open (what the rows held in those
// columns goes with them). The connection's own print buffers follow the file, and its catalogue is asked
// afresh. What the hospital already lacks stays out.
void StripAssumedNames(db::Connection& conn);

// Takes one column out of a table of the hospital behind the connection, with the indexes that name it; the
// connection's own print buffers follow the file.
void DropColumn(db::Connection& conn, const QString& table, const QString& column);

// Notes, from now on, each row inserted, updated or deleted in each table of the hospital's file, with its
// values in the columns not on the list of assumed names (by triggers of the file's own, so that a rollback
// takes a note back with its row). StripAssumedNames ends the notes: note again after it. The connection's
// own print buffers are not noted.
void NoteRowsWritten(db::Connection& conn);
// The rows noted, in order of their text: "<table> <INSERT|UPDATE|DELETE> <values>", an update that changed
// none of those values as "<table> UPDATE" alone.
QStringList RowsNoted(db::Connection& conn);

// The texts among the given ones that show a server's raw failure for a table or column it does not know,
// which the program must never pass on to the user.
QStringList RawNameFailures(const QStringList& texts);

// Whether a text says which of the assumed tables or columns the server lacks.
bool SaysAssumedNameMissing(const QString& text);

}  // namespace build
