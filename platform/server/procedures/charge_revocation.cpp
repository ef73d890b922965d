// The procedures behind the revocation of posted charges: how much of a posted line is left, and the
// reversal of a line that is no drug or supply (a negative line on the visit's billing table).
#include "platform/db/DbError.h"
#include "platform/db/KeptColumns.h"
#include "platform/server/NumberArg.h"
#include "platform/server/Procedures.h"
#include "platform/server/procedures/charges.h"

namespace server {

namespace {

// A quantity or amount sent as the list shows it ("1,250.00" too, as a money value takes its thousands
// separators); otherwise a number as any numeric argument is: "nan" or "2/3" is refused.
double NumberTextArg(const db::ProcContext& ctx, int index)
{
    QString text = TextArg(ctx, index);
    text.remove(u',');
    const QVariantList plain{text};
    return NumberArg(db::CallContext{ctx.conn, plain}, 0);
}

// (IdNum, item, slip, department): one row with Amount, what is left of the posted line, while any of
// it is left; no row for a line never posted or whose quantity has been revoked in full. A line posted
// at no charge thus answers Amount 0 until it is revoked.
void VerifyERCharges(db::ProcContext& ctx)
{
    const QString idNum = TextArg(ctx, 0);
    const db::Params key = {idNum, TextArg(ctx, 1), TextArg(ctx, 2), TextArg(ctx, 3)};
    db::Recordset stock = ctx.conn.Open(QStringLiteral("SELECT COUNT(*) AS Lines, SUM(Quantity) AS Quantity, SUM(Amount) AS Amount "
                                                       "FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemId = ? AND RefNum = ? "
                                                       "AND RevenueID = ? AND ISNULL(TransType, '') IN ('', 'D')"),
                                        key);
    db::Recordset lines = stock.Number(QStringLiteral("Lines")) > 0
                              ? stock
                              : ctx.conn.Open(QStringLiteral("SELECT COUNT(*) AS Lines, SUM(Quantity) AS Quantity, SUM(Amount) AS Amount "
                                                             "FROM %1 WHERE IDNum = ? AND ItemID = ? AND RefNum = ? AND RevenueID = ?")
                                                  .arg(BillTableOf(idNum)),
                                              key);
    const bool left = lines.Number(QStringLiteral("Lines")) > 0 && lines.Number(QStringLiteral("Quantity")) > 0;
    ctx.result.rows = db::Recordset({QStringLiteral("Amount")},
                                    left ? QList<QVariantList>{{lines.Number(QStringLiteral("Amount"))}} : QList<QVariantList>{});
}

// (HospNum, IdNum, item, amount, quantity, date, department, user, patient type, "C", station, slip,
// AR code, supervisor, remarks): the reversal of a posted service, exam or fee, a line with the amount
// and quantity negated under the same slip on the visit's billing table.
void NurseUpdateCharging(db::ProcContext& ctx)
{
    const QString idNum = TextArg(ctx, 1);
    db::InsertKept(ctx.conn, BillTableOf(idNum),
                   {{QStringLiteral("IDNum"), idNum},
                    {QStringLiteral("RefNum"), TextArg(ctx, 11)},
                    {QStringLiteral("RevenueID"), TextArg(ctx, 6)},
                    {QStringLiteral("ItemID"), TextArg(ctx, 2)},
                    {QStringLiteral("Quantity"), -NumberTextArg(ctx, 4)},
                    {QStringLiteral("Amount"), -NumberTextArg(ctx, 3)},
                    {QStringLiteral("TransDate"), DateArg(ctx, 5)},
                    {QStringLiteral("UserID"), TextArg(ctx, 7)},
                    {QStringLiteral("HospNum"), TextArg(ctx, 0)},
                    {QStringLiteral("PatientType"), TextArg(ctx, 8)},
                    {QStringLiteral("StationID"), TextArg(ctx, 10)},
                    {QStringLiteral("ARCode"), TextArg(ctx, 12)}});
}

}  // namespace

void AddChargeRevocationProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_VerifyER_Charges"),
                       Params({"@IdNum", "@ItemID", "@RefNum", "@RevenueID"}), VerifyERCharges);
    registry.AddOneStatement(QStringLiteral("STATION..Nurse_UpdateCharging"),
                            Params({"@HospNum", "@IdNum", "@ItemID", "@Amount", "@Quantity", "@TransDate", "@RevenueID",
                                    "@UserID", "@PatientType", "@TransType", "@StationID", "@RefNum", "@ARCode",
                                    "@SupervisorID", "@Remarks"}),
                            NurseUpdateCharging);
}

}  // namespace server
