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

// (hospital number): the person's number in the hospital's earlier numbering; NULL when none is kept.
QVariant GetOldHospNum(const db::CallContext& ctx)
{
    db::Recordset person = ctx.conn.Open(
        QStringLiteral("SELECT OldHospNum FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), {ctx.Text(0).trimmed()});
    return person.Eof() ? QVariant() : person.Value(0);
}

// (admission or visit number): 1 when the visit's account is a veterans' company (class 'V'), else 0.
QVariant CheckVAAccount(const db::CallContext& ctx)
{
    db::Recordset account = ctx.conn.Open(
        QStringLiteral("SELECT 1 FROM BUILD_FILE..tbCoCompany C "
                       "WHERE C.Class = 'V' AND C.AccountNum IN ("
                       "SELECT AccountNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ? "
                       "UNION SELECT AccountNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ?)"),
        {ctx.Text(0).trimmed(), ctx.Text(0).trimmed()});
    return account.Eof() ? 0 : 1;
}

}  // namespace

void AddPatientDataFunctions(db::FunctionRegistry& registry)
{
    registry.Add(QStringLiteral("PATIENT_DATA..fn_GetVAMarkUp"), 3, GetVAMarkUp);
    registry.Add(QStringLiteral("PATIENT_DATA..fn_GetOldHospNum"), 1, GetOldHospNum);
    registry.Add(QStringLiteral("PATIENT_DATA..fn_CheckVAAccount"), 1, CheckVAAccount);
}

}  // namespace server
