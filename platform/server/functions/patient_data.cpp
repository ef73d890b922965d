// PATIENT_DATA scalar functions of the embedded hospital server.
#include "platform/server/Functions.h"

namespace server {

namespace {

// (patient type, item kind "PRC" or "INV", item code): the VA mark-up as a fraction of the price, 0.2 for
// twenty per cent. An item's own mark-up comes first, then the one kept for its kind (an empty item code);
// NULL when neither is kept.
QVariant GetVAMarkUp(const db::CallContext& ctx)
{
    db::Recordset markUp = ctx.conn.Open(
        QStringLiteral("SELECT TOP 1 MarkUp FROM PATIENT_DATA..tbVAMarkUp "
                       "WHERE PatientType = ? AND ItemKind = ? AND (ItemID = ? OR ISNULL(ItemID, '') = '') "
                       "ORDER BY CASE WHEN ISNULL(ItemID, '') = '' THEN 1 ELSE 0 END"),
        {ctx.Text(0).trimmed(), ctx.Text(1).trimmed(), ctx.Text(2).trimmed()});
    return markUp.Eof() ? QVariant() : markUp.Value(0);
}

}  // namespace

void AddPatientDataFunctions(db::FunctionRegistry& registry)
{
    registry.Add(QStringLiteral("PATIENT_DATA..fn_GetVAMarkUp"), 3, GetVAMarkUp);
}

}  // namespace server
