// STATION procedures of the charge-line dialogs: the ER packages and their items, the items left out of a
// package, the mark-up types, and the pipe-in oxygen periods.
#include <QStringList>

#include "platform/db/KeptColumns.h"
#include "platform/server/NumberArg.h"
#include "platform/server/Procedures.h"

namespace server {

namespace {

// (kind): the packages, with the gross amount of their items. The kind (3, the ER's) is taken as given:
// the embedded hospital keeps the ER's packages only.
void GetAdmPackages(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral(
        "SELECT P.PackageID, P.Description, COALESCE((SELECT SUM(I.Amount) FROM INVENTORY..tbInvPackageItems I"
        " WHERE I.PackageID = P.PackageID), 0) AS Gross FROM INVENTORY..tbInvPackage P ORDER BY P.PackageID"));
}

// (package, kind): the package's items by position as the package window lists them: blank, item,
// department, description, quantity, amount, inventory location, starting mark ("1": taken), blank,
// dosage.
void GetAdmPackageItems(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT '' AS Mark, I.ItemID, I.RevenueID, I.Description, I.Quantity, I.Amount,"
                       " COALESCE(R.LocationID, '') AS LocationID, '1' AS Taken, '' AS Spare, COALESCE(I.DosageID, '') AS DosageID"
                       " FROM INVENTORY..tbInvPackageItems I LEFT JOIN BUILD_FILE..tbCoRevenueCode R ON R.RevenueID = I.RevenueID"
                       " WHERE I.PackageID = ?"),
        {TextArg(ctx, 0)});
}

// (IdNum, location, department, item, quantity, unit price, amount, user, charge slip): one item left out
// of a package posted on the slip.
void SavePackageItemsUnused(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbERPackageItemsUnused (IDNum, LocationID, RevenueID, ItemID, Quantity,"
                                    " UnitPrice, Amount, UserID, ChargeSlip, TransDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE())"),
                     {TextArg(ctx, 0), TextArg(ctx, 1), TextArg(ctx, 2), TextArg(ctx, 3), NumberArg(ctx, 4), NumberArg(ctx, 5),
                      NumberArg(ctx, 6), TextArg(ctx, 7), TextArg(ctx, 8)});
}

// (code): the mark-up type's five fields.
void SearchERMarkup(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT MarkupID, Markup, Description, Status, Operation FROM STATION..tbERMarkUp"
                                                   " WHERE MarkupID = ?"),
                                    {TextArg(ctx, 0)});
}

// (code, mark-up, description, status, operation): "NEW" creates a row under the next code; any other code
// updates its row.
void SaveERMarkupValues(db::ProcContext& ctx)
{
    const QString code = TextArg(ctx, 0);
    const QVariantList values = {NumberArg(ctx, 1), TextArg(ctx, 2), TextArg(ctx, 3), TextArg(ctx, 4)};
    if (code.compare(QLatin1String("NEW"), Qt::CaseInsensitive) == 0) {
        ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbERMarkUp (Markup, Description, Status, Operation) VALUES (?, ?, ?, ?)"),
                         values);
        return;
    }
    ctx.conn.Execute(QStringLiteral("UPDATE STATION..tbERMarkUp SET Markup = ?, Description = ?, Status = ?, Operation = ? "
                                    "WHERE MarkupID = ?"),
                     values + QVariantList{code});
}

// (station, HospNum, IdNum, item, starting time, user, stopping time, total amount, flag): flag "0" opens a
// pipe-in period for the visit from the starting time; any other flag closes the visit's open period at the
// stopping time (the server's time when none is sent) with its total amount. A hospital's table may lack who
// opened, closed and charged the period: the period is kept by its visit, state and times.
void OpenCloseTank(db::ProcContext& ctx)
{
    const QString table = QStringLiteral("STATION..tbopenclosetank");
    const QString idNum = TextArg(ctx, 2);
    if (TextArg(ctx, 8) == QLatin1String("0")) {
        db::InsertKept(ctx.conn, table,
                       {{QStringLiteral("IDNum"), idNum},
                        {QStringLiteral("HospNum"), TextArg(ctx, 1)},
                        {QStringLiteral("StationID"), TextArg(ctx, 0)},
                        {QStringLiteral("ItemID"), TextArg(ctx, 3)},
                        {QStringLiteral("Status"), 1},
                        {QStringLiteral("openingtime"), DateArg(ctx, 4)},
                        {QStringLiteral("UserID"), TextArg(ctx, 5)}});
        return;
    }
    QStringList sets{QStringLiteral("Status = 0"), QStringLiteral("closingtime = COALESCE(?, GETDATE())")};
    const db::KeptAssignments charged =
        db::KeepAssignments(ctx.conn, table, {{QStringLiteral("Amount"), NumberArg(ctx, 7)}, {QStringLiteral("ClosedBy"), TextArg(ctx, 5)}});
    if (!charged.sets.isEmpty())
        sets << charged.sets;
    ctx.conn.Execute(QStringLiteral("UPDATE STATION..tbopenclosetank SET %1 WHERE IDNum = ? AND Status = 1").arg(sets.join(QStringLiteral(", "))),
                     db::Params{DateArg(ctx, 6)} + charged.binds + db::Params{idNum});
}

}  // namespace

void AddChargeDialogProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("STATION..sp_Get_AdmPackages"), Params({"@Type"}), GetAdmPackages);
    registry.AddReader(QStringLiteral("STATION..sp_Get_ADMPackage_Items"), Params({"@PackageID", "@Type"}), GetAdmPackageItems);
    registry.AddOneStatement(QStringLiteral("STATION..sp_Save_PackageItems_Unused"),
                             Params({"@IDNum", "@LocationID", "@RevenueID", "@ItemID", "@Quantity", "@UnitPrice", "@Amount", "@UserID",
                                     "@ChargeSlip"}),
                             SavePackageItemsUnused);
    registry.AddReader(QStringLiteral("STATION..SearchERMarkup"), Params({"@MarkupID"}), SearchERMarkup);
    registry.AddOneStatement(QStringLiteral("STATION..SaveERMarkupValues"),
                             Params({"@MarkupID", "@Markup", "@Description", "@Status", "@Operation"}), SaveERMarkupValues);
    registry.AddOneStatement(QStringLiteral("STATION..sp_OpenCloseTank"),
                             Params({"@StationID", "@HospNum", "@IDNum", "@ItemID", "@StartTime", "@UserID", "@StopTime", "@Amount", "@Flag"}),
                             OpenCloseTank);
}

}  // namespace server
