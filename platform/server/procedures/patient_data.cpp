// PATIENT_DATA procedures of the embedded hospital server.
#include "platform/server/Procedures.h"

namespace server {

// Draws the next number of a counter. It runs inside the caller's transaction (or its own),
// which holds the file's write lock, so two workstations never draw the same number.
qint64 NextCounter(db::Connection& conn, const QString& counter)
{
    conn.Execute(QStringLiteral("INSERT OR IGNORE INTO PATIENT_DATA..tbERCounter (CounterName, LastNumber) VALUES (?, 0)"),
                 {counter});
    conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERCounter SET LastNumber = LastNumber + 1 WHERE CounterName = ?"),
                 {counter});
    db::Recordset rs = conn.Open(QStringLiteral("SELECT LastNumber FROM PATIENT_DATA..tbERCounter WHERE CounterName = ?"),
                                 {counter});
    return qint64(rs.Number(0));
}

namespace {

void NewIdNum(db::ProcContext& ctx)
{
    ctx.result.outputs[QStringLiteral("@ERIDNum")] = QString::number(NextCounter(ctx.conn, QStringLiteral("IDNUM")));
}

void NewErNum(db::ProcContext& ctx)
{
    ctx.result.outputs[QStringLiteral("@ERNum")] = QString::number(NextCounter(ctx.conn, QStringLiteral("ERNUM")));
}

// (table, column): one row when the PATIENT_DATA table has the column, none otherwise.
void GetIfColumnExists(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT name AS ColumnName FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
                                    {QStringLiteral("PATIENT_DATA..") + ctx.Text(0).trimmed(), ctx.Text(1).trimmed()});
}

}  // namespace

void AddPatientDataProcedures(db::ProcedureRegistry& registry)
{
    registry.Add(QStringLiteral("PATIENT_DATA..ER_NewIDNum"), {QStringLiteral("@ERIDNum OUTPUT")}, NewIdNum);
    registry.Add(QStringLiteral("PATIENT_DATA..ER_NewERNum"), {QStringLiteral("@ERNum OUTPUT")}, NewErNum);
    registry.Add(QStringLiteral("PATIENT_DATA..Get_if_ColumnExists"), {QStringLiteral("@TableName"), QStringLiteral("@ColumnName")},
                 GetIfColumnExists);
}

}  // namespace server
