// RADIOLOGY procedures of the embedded hospital server.
#include "platform/server/Procedures.h"
#include "platform/server/procedures/VisitRows.h"

namespace server {

namespace {

// (IdNum): the class of the company that guarantees the visit or admission ("P" for an HMO); no row when
// the account is not a company's.
void CheckIfHMO(db::ProcContext& ctx)
{
    const VisitRow visit = FindVisit(ctx.conn, ctx.Text(0));
    if (visit.found)
        ctx.result.rows =
            ctx.conn.Open(QStringLiteral("SELECT Class FROM BUILD_FILE..tbCoCompany WHERE AccountNum = ?"), {visit.accountNum});
}

}  // namespace

void AddRadiologyProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("RADIOLOGY..Radiology_CheckIfHMO"), {QStringLiteral("@IdNum")}, CheckIfHMO);
}

}  // namespace server
