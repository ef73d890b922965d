#pragma once
#include <QString>

namespace db {
class Connection;
class Recordset;
}

// Helpers that let a window cope with hospital databases of different ages.
namespace modGlobals {

// Whether the PATIENT_DATA table has the column: 1 it has, 2 it has not, 0 not asked (switch
// EREnableColumnChecking off) or the server failed (the standard error box is shown).
int ColumnExists(const QString& table, const QString& column);

// The number of parameters the stored procedure declares in the database; 0 for one it lacks, and 0
// after a failure (the standard error box is shown). The connection stays switched to the database for
// the statements that name none, as the session has always done.
int GetProcedureParamCount(const QString& database, const QString& procedure);
// The same on the connection given, asked of the database's own catalogue, so the connection stays in the
// database it was in. A database that is no plain name, or a failing server, throws.
int ProcedureParamCount(db::Connection& conn, const QString& database, const QString& procedure);
// Whether the database lacks the procedure, asked of that database's catalogue by name: the connection's
// current database stays as it was. A database that is no plain name, or a failing server, throws.
bool ProcedureMissing(db::Connection& conn, const QString& database, const QString& procedure);

// Whether the recordset has a field of that name (letter case ignored, as the server's field look-up
// does); never fails.
bool RecordsetHasField(const db::Recordset& rs, const QString& name);
// The same, the names compared upper-cased.
bool RecordsetHasFieldCI(const db::Recordset& rs, const QString& name);

}  // namespace modGlobals
