// The procedures about stock: stock on hand, the national formulary, and the credit-memo lines a user
// stages for printing a return's slip.
#include "platform/db/Connection.h"
#include "platform/server/Procedures.h"

namespace server {

namespace {

// (location, item): the item's stock on hand at the location; no row when the location does not stock it.
void DrugInvent(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT ItemID, OnHand FROM INVENTORY..tbInvent WHERE LocationID = ? AND ItemID = ?"),
        {TextArg(ctx, 0), TextArg(ctx, 1)});
}

// (item): one row when the item is on the national formulary.
void CheckIfPNF(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT ItemID FROM INVENTORY..tbInvMaster WHERE ItemID = ? AND PNF = '1'"), {TextArg(ctx, 0)});
}

// (item, location): the price company accounts pay for the item at the location; no row when none is kept.
void GetCompanyPrice(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT CompanyPrice FROM INVENTORY..tbInvCompanyPrice WHERE ItemID = ? AND LocationID = ?"),
        {TextArg(ctx, 0), TextArg(ctx, 1)});
}

// (item): the item's HighAlert and Refrigerated tags, 1 or 0; no row for an item the master does not keep.
void CheckHAlertRefrigerated(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT ISNULL(HighAlert, 0) AS HighAlert, ISNULL(Refrigerated, 0) AS Refrigerated "
                                                   "FROM INVENTORY..tbInvMaster WHERE ItemID = ?"),
                                    {TextArg(ctx, 0)});
}

// (user, IdNum, credit memo): clears the user's staged lines of the credit memo.
void EraseCreditMemo(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("DELETE FROM INVENTORY..tbPharmaCMPrint WHERE UserID = ? AND IDNum = ? AND RefNum = ?"),
                     {ctx.Arg(0), ctx.Arg(1), ctx.Arg(2)});
}

// (user, credit memo, description, quantity, amount, charge slip, quantity issued, IdNum): stages one line.
void AppendCreditMemo(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("INSERT INTO INVENTORY..tbPharmaCMPrint "
                                    "(UserID, RefNum, Description, Quantity, Amount, ChargeSlip, QtyIssued, IDNum) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                     ctx.args);
}

}  // namespace

void AddInventoryProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("INVENTORY..Drug_Invent"), {QStringLiteral("@LocationID"), QStringLiteral("@ItemID")}, DrugInvent);
    registry.AddReader(QStringLiteral("STATION..CheckIfPNF"), {QStringLiteral("@ItemID")}, CheckIfPNF);
    registry.AddReader(QStringLiteral("INVENTORY..sp_Get_CompanyPrice"), {QStringLiteral("@ItemID"), QStringLiteral("@LocationID")},
                       GetCompanyPrice);
    registry.AddReader(QStringLiteral("INVENTORY..CheckHAlertRefrigerated"), {QStringLiteral("@ItemID")}, CheckHAlertRefrigerated);
    registry.Add(QStringLiteral("INVENTORY..Pharma_EraseCM"),
                 {QStringLiteral("@strID"), QStringLiteral("@strIdNum"), QStringLiteral("@strRefNum")}, EraseCreditMemo);
    registry.Add(QStringLiteral("INVENTORY..Pharma_AppendCM"),
                 {QStringLiteral("@strUserID"), QStringLiteral("@strRefNum"), QStringLiteral("@strDescription"),
                  QStringLiteral("@intQuantity"), QStringLiteral("@monQuantity"), QStringLiteral("@strChargeSlip"),
                  QStringLiteral("@intQtyIssued"), QStringLiteral("@strIdNum")},
                 AppendCreditMemo);
}

}  // namespace server
