// The procedures about stock: stock on hand, the national formulary, and the credit-memo lines a user
// stages for printing a return's slip.
#include "platform/db/Connection.h"
#include "platform/db/KeptColumns.h"
#include "platform/db/ServerClock.h"
#include "platform/server/Procedures.h"
#include "platform/server/procedures/WorkstationColumn.h"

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

// (user, IdNum, credit memo, each cut to 10 characters): clears the user's staged lines of the credit memo at the calling workstation,
// so one user signed in at two stations never clears or prints the other's.
void EraseCreditMemo(db::ProcContext& ctx)
{
    const WorkstationColumn station(ctx.conn, QStringLiteral("INVENTORY..tbPharmaCMPrint"));
    ctx.conn.Execute(QStringLiteral("DELETE FROM INVENTORY..tbPharmaCMPrint WHERE UserID = ? AND IDNum = ? AND RefNum = ?") + station.And(),
                     station.Bound({ctx.Arg(0), ctx.Arg(1), ctx.Arg(2)}));
}

// (user, credit memo, description, quantity, amount, charge slip, quantity issued, IdNum; the texts cut to
// 10 characters, the description to 90): stages one line for the calling workstation.
void AppendCreditMemo(db::ProcContext& ctx)
{
    QVariantList values = ctx.args;
    while (values.size() < 8)
        values.append(QVariant());
    values = values.mid(0, 8);
    const WorkstationColumn station(ctx.conn, QStringLiteral("INVENTORY..tbPharmaCMPrint"));
    ctx.conn.Execute(QStringLiteral("INSERT INTO INVENTORY..tbPharmaCMPrint (%1) VALUES (%2)")
                         .arg(station.Columns(QStringLiteral("UserID, RefNum, Description, Quantity, Amount, ChargeSlip, QtyIssued, IDNum")),
                              station.Marks(QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?"))),
                     station.Values(values));
}

// (IdNum, credit memo): the lines the credit memo took back into stock, in their order: who took them in
// (DispenserName) and who asked for the return (Encoder: the request's author, else the same), each by name
// where the employee is known; the item, the quantity, the amount and the charge slip (RefNum).
void GetCreditMemoPrint(db::ProcContext& ctx)
{
    const QString creditMemo = TextArg(ctx, 1);
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT ISNULL(RTRIM(D.LastName + ', ' + D.FirstName + ' ' + ISNULL(D.MiddleName, '')), S.UserID) AS DispenserName, "
                       "ISNULL(RTRIM(E.LastName + ', ' + E.FirstName + ' ' + ISNULL(E.MiddleName, '')), ISNULL(R.UserID, S.UserID)) AS Encoder, "
                       "S.ItemId AS ItemID, S.Quantity AS Quantity, S.Amount AS Amount, S.RefNum AS RefNum "
                       "FROM INVENTORY..tbInvStockcard S "
                       "LEFT JOIN PASSWORD..tbPasswordMain D ON D.EmployeeID = S.UserID "
                       "LEFT JOIN (SELECT ChargeSlip, ItemID, MIN(UserID) AS UserID FROM INVENTORY..TBPHARMACOMMUNICATION "
                       "WHERE CreditMemo = ? GROUP BY ChargeSlip, ItemID) R ON R.ChargeSlip = S.RefNum AND R.ItemID = S.ItemId "
                       "LEFT JOIN PASSWORD..tbPasswordMain E ON E.EmployeeID = R.UserID "
                       "WHERE S.CreditMemoNum = ? AND S.IDNum = ? AND S.TransType = 'C' ORDER BY S.SequenceNumber"),
        {creditMemo, creditMemo, TextArg(ctx, 0)});
}

// (charge slip, item): the amount charged for one unit of the item on that slip; no row when the slip
// charged none of it.
void GetActualAmount(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT SUM(Amount) * 1.0 / SUM(Quantity) AS Amount FROM INVENTORY..tbInvStockcard "
                       "WHERE RefNum = ? AND ItemId = ? AND ISNULL(TransType, '') = '' AND Quantity > 0 "
                       "HAVING SUM(Quantity) > 0"),
        {TextArg(ctx, 0), TextArg(ctx, 1)});
}

// (HospNum, IdNum, revenue, item, quantity issued, quantity returned, amount, charge slip, credit memo, -,
// user, station [, remarks]): one return request line to the pharmacy or central supply, pending. A line of
// a direct return, whose stock-card movement under the credit memo is already made, is written posted
// (isPosted 1, RecordStatus 'P'), so that no check for open returns, as the discharge order's, counts it.
void SaveCreditMemoCommunication(db::ProcContext& ctx)
{
    const QString idNum = TextArg(ctx, 1);
    const QString item = TextArg(ctx, 3);
    const QString slip = TextArg(ctx, 7);
    const QString creditMemo = TextArg(ctx, 8);
    // Found through the credit memo, a handful of rows; the unary + keeps SQLite off the visit's item index,
    // which would walk every earlier return of the slip line. A stock card that keeps no kind of movement
    // tells the return by its credit memo alone, which only a return's movement carries.
    const bool kinds = db::KeepsColumn(ctx.conn, QStringLiteral("INVENTORY..tbInvStockcard"), QStringLiteral("TransType"));
    const bool returned = !ctx.conn.Open(QStringLiteral("SELECT 1 FROM INVENTORY..tbInvStockcard WHERE CreditMemoNum = ? AND +IDNum = ? "
                                                        "AND +ItemId = ? AND +RefNum = ?%1")
                                             .arg(kinds ? QStringLiteral(" AND TransType = 'C'") : QString()),
                                         {creditMemo, idNum, item, slip})
                                 .Eof();
    db::InsertKept(ctx.conn, QStringLiteral("INVENTORY..TBPHARMACOMMUNICATION"),
                   {{"IDNum", idNum},
                    {"RevenueID", TextArg(ctx, 2)},
                    {"ItemID", item},
                    {"ChargeSlip", slip},
                    {"CreditMemo", creditMemo},
                    {"QtyIssued", ctx.Number(4)},
                    {"QtyReturned", ctx.Number(5)},
                    {"Amount", ctx.Number(6)},
                    {"RequestDate", ctx.conn.ServerNow()},
                    {"UserID", TextArg(ctx, 10)},
                    {"StationID", TextArg(ctx, 11)},
                    {"Remarks", TextArg(ctx, 12)},
                    {"RecordStatus", returned ? QStringLiteral("P") : QStringLiteral("")},
                    {"isPosted", returned ? QVariant(1) : QVariant()}});
}

// (IdNum): the visit's return requests, open or not, newest first: when, the slip, the item and its name,
// the quantity, the amount, the status ("PENDING" while neither revoked nor posted) and the credit memo.
void LoadPendingReturnedItems(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT R.RequestDate AS [Date/Time Requested], R.ChargeSlip AS [Ref. No.], R.ItemID AS Code, "
                       "LTRIM(ISNULL(M.ItemName, '') + ' ' + ISNULL(M.Description, '')) AS Description, R.QtyReturned AS Qty, "
                       "R.Amount AS [Net Amount], "
                       "CASE WHEN ISNULL(R.RecordStatus, '') = 'R' THEN 'REVOKED' WHEN R.isPosted IS NOT NULL THEN 'POSTED' "
                       "ELSE 'PENDING' END AS Status, R.CreditMemo AS [Credit Memo] "
                       "FROM INVENTORY..TBPHARMACOMMUNICATION R LEFT JOIN INVENTORY..tbInvMaster M ON M.ItemID = R.ItemID "
                       "WHERE R.IDNum = ? ORDER BY R.RequestDate DESC"),
        {TextArg(ctx, 0)});
}

}  // namespace

void AddInventoryProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("INVENTORY..Drug_Invent"), {QStringLiteral("@LocationID"), QStringLiteral("@ItemID")}, DrugInvent);
    registry.AddReader(QStringLiteral("STATION..CheckIfPNF"), {QStringLiteral("@ItemID")}, CheckIfPNF);
    registry.AddReader(QStringLiteral("INVENTORY..sp_Get_CompanyPrice"), {QStringLiteral("@ItemID"), QStringLiteral("@LocationID")},
                       GetCompanyPrice);
    registry.AddReader(QStringLiteral("INVENTORY..CheckHAlertRefrigerated"), {QStringLiteral("@ItemID")}, CheckHAlertRefrigerated);
    registry.AddOneStatement(QStringLiteral("INVENTORY..Pharma_EraseCM"),
                             {QStringLiteral("@strID VARCHAR(10)"), QStringLiteral("@strIdNum VARCHAR(10)"), QStringLiteral("@strRefNum VARCHAR(10)")},
                             EraseCreditMemo);
    registry.AddOneStatement(QStringLiteral("INVENTORY..Pharma_AppendCM"),
                             {QStringLiteral("@strUserID VARCHAR(10)"), QStringLiteral("@strRefNum VARCHAR(10)"),
                              QStringLiteral("@strDescription VARCHAR(90)"), QStringLiteral("@intQuantity"), QStringLiteral("@monQuantity"),
                              QStringLiteral("@strChargeSlip VARCHAR(10)"), QStringLiteral("@intQtyIssued"), QStringLiteral("@strIdNum VARCHAR(10)")},
                             AppendCreditMemo);
    registry.AddReader(QStringLiteral("STATION..LoadPendingReturnedItems"), {QStringLiteral("@IdNum")}, LoadPendingReturnedItems);
    registry.AddReader(QStringLiteral("INVENTORY..Pharma_GetCMPrint"), {QStringLiteral("@IdNum"), QStringLiteral("@RefNum")},
                       GetCreditMemoPrint);
    registry.AddReader(QStringLiteral("INVENTORY..Pharma_GetActualAmount"), {QStringLiteral("@ChargeSlip"), QStringLiteral("@ItemID")},
                       GetActualAmount);
    registry.Add(QStringLiteral("STATION..sp_Nurse_Save_CreditMemo_CommunicationFile"),
                 {QStringLiteral("@HospNum"), QStringLiteral("@IdNum"), QStringLiteral("@RevenueID"), QStringLiteral("@ItemID"),
                  QStringLiteral("@QtyIssued"), QStringLiteral("@QtyReturned"), QStringLiteral("@Amount"), QStringLiteral("@ChargeSlip"),
                  QStringLiteral("@CreditMemo"), QStringLiteral("@Reserved"), QStringLiteral("@UserID"), QStringLiteral("@StationID"),
                  QStringLiteral("@Remarks")},
                 SaveCreditMemoCommunication);
}

}  // namespace server
