// STATION procedures of the embedded hospital server.
#include "platform/server/AccessCodes.h"
#include "platform/server/Procedures.h"

namespace server {

namespace {

// (user ID, enciphered access code, department): one row with the user's names when the user belongs to
// the department and the code is the one kept for the user; no row otherwise.
void CheckUserDepartmentAccess(db::ProcContext& ctx)
{
    const QStringList columns{QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName")};
    QList<QVariantList> rows;
    db::Recordset user = ctx.conn.Open(
        QStringLiteral("SELECT LastName, FirstName, MiddleName, AccessCodeHash FROM PASSWORD..tbPasswordMain "
                       "WHERE EmployeeID = ? AND OriginalDepartment = ?"),
        {ctx.Text(0), ctx.Text(2)});
    // An unknown user (or one of another department) costs the same check as a wrong code does.
    const QString kept = user.Eof() ? NoUsersKeptCode() : user.Text(QStringLiteral("AccessCodeHash"));
    if (AccessCodeMatches(ctx.Text(1), kept) && !user.Eof())
        rows.append({user.Value(0), user.Value(1), user.Value(2)});
    ctx.result.rows = db::Recordset(columns, rows);
}

// (category): the ready-made cancellation reasons of the category; the third column holds the text.
void GetCMRemarks(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT Category, Code, Remarks FROM STATION..tbNurseCMRemarks "
                                                   "WHERE Category = ? ORDER BY Code"),
                                    {ctx.Number(0)});
}

}  // namespace

void AddStationProcedures(db::ProcedureRegistry& registry)
{
    registry.Add(QStringLiteral("STATION..sp_Check_User_Department_Access"),
                 {QStringLiteral("@UserID"), QStringLiteral("@AccessCode"), QStringLiteral("@DeptCode")},
                 CheckUserDepartmentAccess);
    registry.Add(QStringLiteral("STATION..sp_Nurse_Get_CMRemarks"), {QStringLiteral("@Category")}, GetCMRemarks);
}

}  // namespace server
