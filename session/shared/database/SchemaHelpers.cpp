#include "session/shared/database/SchemaHelpers.h"

#include <QRegularExpression>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"

namespace modGlobals {

namespace {

// A database name joins its statement as text (no value can be bound there), so only a plain name may.
QString PlainDatabase(const QString& database)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plainName.match(database).hasMatch())
        throw db::DbError(QStringLiteral("Database '%1' does not exist.").arg(database));
    return database;
}

}  // namespace

int ColumnExists(const QString& table, const QString& column)
{
    if (!session::Switches().EREnableColumnChecking())
        return 0;
    int answer = 0;
    Trap([&] {
        db::Recordset rs = session::Db().Call(QStringLiteral("PATIENT_DATA..Get_if_ColumnExists"), {table, column}).rows;
        answer = rs.Eof() ? 2 : 1;
    });
    return answer;
}

int ProcedureParamCount(db::Connection& conn, const QString& database, const QString& procedure)
{
    db::Recordset rs = conn.Open(QStringLiteral("SELECT COUNT(1) AS ParamCount FROM %1.information_schema.parameters WHERE specific_name = ?")
                                     .arg(PlainDatabase(database)),
                                 {procedure});
    return rs.Eof() ? 0 : rs.Int(0);
}

bool ProcedureMissing(db::Connection& conn, const QString& database, const QString& procedure)
{
    return conn.Open(QStringLiteral("SELECT 1 FROM %1.sys.procedures WHERE name = ?").arg(PlainDatabase(database)), {procedure}).Eof();
}

int GetProcedureParamCount(const QString& database, const QString& procedure)
{
    int count = 0;
    Trap([&] {
        // "USE" takes no bound value, so the database must be a plain name before it joins the statement.
        db::Connection& conn = session::Db();
        conn.Execute(QStringLiteral("USE ") + PlainDatabase(database));
        db::Recordset rs = conn.Open(QStringLiteral("SELECT COUNT(1) as ParamCount FROM information_schema.parameters "
                                                    "WHERE specific_name=?"),
                                     {procedure});
        count = rs.Eof() ? 0 : rs.Int(QStringLiteral("ParamCount"));
    });
    return count;
}

bool RecordsetHasField(const db::Recordset& rs, const QString& name)
{
    return !name.isEmpty() && rs.HasField(name);
}

bool RecordsetHasFieldCI(const db::Recordset& rs, const QString& name)
{
    const QString wanted = name.toUpper();
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (rs.FieldName(i).toUpper() == wanted)
            return true;
    return false;
}

}  // namespace modGlobals
