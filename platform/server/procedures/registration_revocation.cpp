// The revocation of an ER registration and its precondition on posted charges, in the embedded hospital
// server.
#include "platform/server/Procedures.h"
#include "platform/server/procedures/charges.h"

namespace server {

namespace {

// (hospital number, visit number, department): the sum of the department's charges posted to the visit as
// Balance; no row when nothing was posted. A number ending in "B" is an ER or out-patient visit, any
// other an in-patient admission.
void GetPatientBalance(db::ProcContext& ctx)
{
    const QString idNum = TextArg(ctx, 1);
    const QString table = BillTableOf(idNum);
    db::Recordset rs = ctx.conn.Open(QStringLiteral("SELECT SUM(Amount) AS Balance, COUNT(1) AS Lines FROM %1 "
                                                    "WHERE IDNum = ? AND RevenueID = ?")
                                         .arg(table),
                                     {idNum, TextArg(ctx, 2)});
    if (rs.Int(QStringLiteral("Lines")) > 0)
        ctx.result.rows = db::Recordset({QStringLiteral("Balance")}, {{rs.Number(QStringLiteral("Balance"))}});
}

// (hospital number, visit number): marks the person's visit revoked ('R'); a revoked visit is no longer open.
void RevokePatient(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET RecordStatus = 'R' WHERE HospNum = ? AND IDNum = ?"),
                     {TextArg(ctx, 0), TextArg(ctx, 1)});
}

}  // namespace

void AddRegistrationRevocationProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_ER_Get_PatientBalance"),
                       {QStringLiteral("@HospNum"), QStringLiteral("@IDNum"), QStringLiteral("@RevenueID")}, GetPatientBalance);
    registry.AddOneStatement(QStringLiteral("PATIENT_DATA..sp_ER_RevokePatient"), {QStringLiteral("@HospNum"), QStringLiteral("@IDNum")},
                             RevokePatient);
}

}  // namespace server
