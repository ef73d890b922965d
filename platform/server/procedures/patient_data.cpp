// PATIENT_DATA procedures of the embedded hospital server.
#include "platform/server/Procedures.h"
#include "platform/server/procedures/VisitRows.h"

namespace server {

// Draws the next number of a counter. It runs inside the caller's transaction (or its own),
// which holds the file's write lock, so two workstations never draw the same number. One statement moves
// the counter and answers it, a counter not yet on file starting at 1, so a draw needs no savepoint of its
// own inside a save: a failing statement leaves the counter as it was.
qint64 NextCounter(db::Connection& conn, const QString& counter)
{
    return qint64(conn.Open(QStringLiteral("INSERT INTO PATIENT_DATA..tbERCounter (CounterName, LastNumber) VALUES (?, 1) "
                                           "ON CONFLICT (CounterName) DO UPDATE SET LastNumber = LastNumber + 1 "
                                           "RETURNING LastNumber"),
                            {counter})
                      .Number(0));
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
                                    {QStringLiteral("PATIENT_DATA..") + TextArg(ctx, 0), TextArg(ctx, 1)});
}

// (IdNum): the rate type of an ER or out-patient visit: "H" for an HMO's account, "B" for a company's or
// for a private patient's charges, "A" for a walk-in (cash) patient; no row for an unknown visit.
void GetOPDClassification(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT CASE WHEN C.Class = 'P' THEN 'H' WHEN O.AccountNum <> O.HospNum THEN 'B' "
                       "WHEN ISNULL(E.PatientClassification, 'W') = 'W' THEN 'A' ELSE 'B' END AS RateType "
                       "FROM PATIENT_DATA..tbOutPatient O LEFT JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = O.AccountNum "
                       "LEFT JOIN PATIENT_DATA..tbERMaster E ON E.IDNum = O.IDNum WHERE O.IDNum = ?"),
        {ctx.Text(0)});
}

// (IdNum): whether the visit or admission may still take late charges (IsReceivableUpdate 1), or billing
// has invoiced its account (0); no row for an unknown number.
void CheckPatientForReceivableUpdate(db::ProcContext& ctx)
{
    const VisitRow visit = FindVisit(ctx.conn, ctx.Text(0));
    if (!visit.found)
        return;
    const bool invoiced =
        !ctx.conn.Open(QStringLiteral("SELECT 1 FROM BILLING..tbBillInvoice WHERE IDNum = ?"), {ctx.Text(0).trimmed()}).IsEmpty();
    ctx.result.rows = db::Recordset({QStringLiteral("IsReceivableUpdate")}, {{invoiced ? 0 : 1}});
}

}  // namespace

void AddPatientDataProcedures(db::ProcedureRegistry& registry)
{
    registry.AddOneStatement(QStringLiteral("PATIENT_DATA..ER_NewIDNum"), {QStringLiteral("@ERIDNum VARCHAR(10) OUTPUT")}, NewIdNum);
    registry.AddOneStatement(QStringLiteral("PATIENT_DATA..ER_NewERNum"), {QStringLiteral("@ERNum VARCHAR(10) OUTPUT")}, NewErNum);
    registry.AddReader(QStringLiteral("PATIENT_DATA..Get_if_ColumnExists"), {QStringLiteral("@TableName"), QStringLiteral("@ColumnName")},
                       GetIfColumnExists);
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_Get_OPD_Classification"), {QStringLiteral("@IdNum")}, GetOPDClassification);
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_Check_Patient_For_ReceivableUpdate"), {QStringLiteral("@IdNum")},
                       CheckPatientForReceivableUpdate);
}

}  // namespace server
