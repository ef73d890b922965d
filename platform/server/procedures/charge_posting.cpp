// The procedures a charge slip's posting and reprint call: the slip's print buffer (filled line by line
// while posting, or all at once from what the slip holds), the oxygen tank readings and the heart
// station's record of a procedure charged from the ER. The buffer is kept per workstation (the name the
// server sees), so two stations posting at once each print their own lines.
#include "platform/db/ServerClock.h"
#include "platform/server/NumberArg.h"
#include "platform/server/Procedures.h"
#include "platform/server/procedures/ChargePrintLines.h"
#include "platform/server/procedures/WorkstationColumn.h"

namespace server {

namespace {

// (item, amount, quantity, department, description): one stock line of the slip being posted.
void SaveChargePrint(db::ProcContext& ctx)
{
    AddChargePrintLine(ctx.conn, {{QStringLiteral("RevenueID"), TextArg(ctx, 3)},
                                  {QStringLiteral("ItemID"), TextArg(ctx, 0)},
                                  {QStringLiteral("Description"), ctx.Text(4).trimmed()},
                                  {QStringLiteral("Quantity"), NumberArg(ctx, 2)},
                                  {QStringLiteral("Amount"), NumberArg(ctx, 1)}});
}

// Whether the hospital's switch table has the switch on, as the program reads it.
bool SwitchOn(db::Connection& conn, const QString& field)
{
    const db::Recordset rs = conn.Open(QStringLiteral("SELECT value FROM STATION..tbNurseSetup WHERE Field = ? AND status = '1'"),
                                       {field});
    return !rs.Eof() && rs.Text(0).trimmed() == QLatin1String("1");
}

// The read of the lines a slip posted, not their revocations (IDNum, RevenueID, ItemID, Description,
// Quantity, Amount, PackageID, Seq), and the values it binds. A hospital's file may lack a column of them:
// it reads as NULL (or '' where a COALESCE stands over it); a billing table without Quantity cannot tell a
// posted line from its revocation and gives no line.
struct SlipLinesRead {
    QString select;
    db::Params bound;
};

SlipLinesRead SlipLines(db::Connection& conn, const QString& slip)
{
    static const QString stockcard = QStringLiteral("INVENTORY..tbInvStockcard");
    const auto stock = [&](const char* column) {
        return db::KeptOr(conn, stockcard, QLatin1String(column), QStringLiteral("NULL"), QStringLiteral("S"));
    };
    SlipLinesRead read{QStringLiteral("SELECT S.IDNum, %1 AS RevenueID, S.ItemId AS ItemID, COALESCE(%2, '') AS Description, %3 AS Quantity,"
                                      " %4 AS Amount, COALESCE(S.PackageID, '') AS PackageID, S.SequenceNumber AS Seq"
                                      " FROM INVENTORY..tbInvStockcard S LEFT JOIN INVENTORY..tbInvMaster M ON M.ItemID = S.ItemId"
                                      " WHERE S.RefNum = ? AND COALESCE(%5, '') = ''")
                           .arg(stock("RevenueID"),
                                db::KeptOr(conn, QStringLiteral("INVENTORY..tbInvMaster"), QStringLiteral("ItemName"), QStringLiteral("NULL"),
                                           QStringLiteral("M")),
                                stock("Quantity"), stock("Amount"), stock("TransType")),
                       {slip}};
    for (const QString& bill : {QStringLiteral("BILLING..tbBillOPDailyOut"), QStringLiteral("BILLING..tbBillDailyBill")}) {
        if (!db::KeepsColumn(conn, bill, QStringLiteral("Quantity")))
            continue;
        const auto line = [&](const char* column) { return db::KeptOr(conn, bill, QLatin1String(column), QStringLiteral("NULL")); };
        read.select += QStringLiteral(" UNION ALL SELECT %1, %2, %3, COALESCE(%4, ''), Quantity, %5, COALESCE(%6, ''), 0 FROM %7"
                                      " WHERE RefNum = ? AND Quantity > 0")
                           .arg(line("IDNum"), line("RevenueID"), line("ItemID"), line("Description"), line("Amount"), line("PackageID"), bill);
        read.bound << slip;
    }
    return read;
}

// A line of the reprinted slip, in the buffer's columns.
db::ColumnValues PrintLine(const QString& slip, const QVariant& idNum, const QVariant& revenueId, const QVariant& itemId,
                           const QVariant& description, const QVariant& quantity, const QVariant& amount)
{
    return {{QStringLiteral("ChargeSlip"), slip},        {QStringLiteral("IDNum"), idNum},       {QStringLiteral("RevenueID"), revenueId},
            {QStringLiteral("ItemID"), itemId},          {QStringLiteral("Description"), description},
            {QStringLiteral("Quantity"), quantity},      {QStringLiteral("Amount"), amount}};
}

// (slip): the workstation's buffer emptied and filled with the lines the slip posted (not their
// revocations). Under OnlyShowPackageCSlip the lines of a package print as one line of the package.
void ReprintChargeSlip(db::ProcContext& ctx)
{
    const QString slip = TextArg(ctx, 0);
    const WorkstationColumn station(ctx.conn, QStringLiteral("PATIENT_DATA..tbERChargePrint"));
    ctx.conn.Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbERChargePrint") + station.Where(), station.Bound());
    const SlipLinesRead lines = SlipLines(ctx.conn, slip);
    if (!SwitchOn(ctx.conn, QStringLiteral("OnlyShowPackageCSlip"))) {
        for (db::Recordset rs = ctx.conn.Open(lines.select + QStringLiteral(" ORDER BY Seq"), lines.bound); !rs.Eof(); rs.MoveNext())
            AddChargePrintLine(ctx.conn, PrintLine(slip, rs.Value(0), rs.Value(1), rs.Value(2), rs.Value(3), rs.Value(4), rs.Value(5)));
        return;
    }
    for (db::Recordset rs = ctx.conn.Open(QStringLiteral("SELECT IDNum, RevenueID, ItemID, Description, Quantity, Amount FROM (") + lines.select +
                                              QStringLiteral(") AS L WHERE PackageID = '' ORDER BY Seq"),
                                          lines.bound);
         !rs.Eof(); rs.MoveNext())
        AddChargePrintLine(ctx.conn, PrintLine(slip, rs.Value(0), rs.Value(1), rs.Value(2), rs.Value(3), rs.Value(4), rs.Value(5)));
    for (db::Recordset rs = ctx.conn.Open(QStringLiteral("SELECT MIN(L.IDNum), L.PackageID, COALESCE(MIN(%1), L.PackageID), SUM(L.Amount) FROM (")
                                                  .arg(db::KeptOr(ctx.conn, QStringLiteral("INVENTORY..tbInvPackage"), QStringLiteral("Description"),
                                                                  QStringLiteral("NULL"), QStringLiteral("P"))) +
                                              lines.select +
                                              QStringLiteral(") AS L LEFT JOIN INVENTORY..tbInvPackage P ON P.PackageID = L.PackageID "
                                                             "WHERE L.PackageID <> '' GROUP BY L.PackageID ORDER BY L.PackageID"),
                                          lines.bound);
         !rs.Eof(); rs.MoveNext())
        AddChargePrintLine(ctx.conn, PrintLine(slip, rs.Value(0), QStringLiteral("PKG"), rs.Value(1), rs.Value(2), 1, rs.Value(3)));
}

// (IdNum, slip, item, initial reading, last reading, quantity, amount, tank, user, station)
void SaveOxygenMonitoring(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbOxygenMonitoring (IDNum, ChargeSlip, ItemID, InitialReading, LastReading, "
                                    "Quantity, Amount, TankNo, UserID, StationID, TransDate) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE())"),
                     {TextArg(ctx, 0), TextArg(ctx, 1), TextArg(ctx, 2), NumberArg(ctx, 3), NumberArg(ctx, 4), NumberArg(ctx, 5), NumberArg(ctx, 6),
                      TextArg(ctx, 7), TextArg(ctx, 8), TextArg(ctx, 9)});
}

// (HospNum, IdNum, item, amount, date, doctor, user, slip, quantity, patient type "O" or "I")
void InsertCardioMasterfile(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbCardioMasterfile (HospNum, IDNum, ItemID, Amount, TransDate, DoctorID, "
                                    "UserID, ChargeSlip, Quantity, PatientType) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {TextArg(ctx, 0), TextArg(ctx, 1), TextArg(ctx, 2), NumberArg(ctx, 3), DateArg(ctx, 4), TextArg(ctx, 5),
                      TextArg(ctx, 6), TextArg(ctx, 7), NumberArg(ctx, 8), TextArg(ctx, 9)});
}

}  // namespace

void AddChargePostingProcedures(db::ProcedureRegistry& registry)
{
    registry.AddOneStatement(QStringLiteral("PATIENT_DATA..sp_ER_SaveChargePrint"),
                             Params({"@ItemID", "@Amount", "@Quantity", "@RevenueID", "@Description"}), SaveChargePrint);
    registry.Add(QStringLiteral("PATIENT_DATA..sp_ER_ReprintChargeSlip"), Params({"@ChargeSlip"}), ReprintChargeSlip);
    registry.AddOneStatement(QStringLiteral("STATION..sp_Save_Oxygen_Monitoring"),
                             Params({"@IDNum", "@ChargeSlip", "@ItemID", "@InitialReading", "@LastReading", "@Quantity", "@Amount",
                                     "@TankNo", "@UserID", "@StationID"}),
                             SaveOxygenMonitoring);
    registry.AddOneStatement(QStringLiteral("Station..sp_ER_InsertCardioMasterfile"),
                             Params({"@HospNum", "@IDNum", "@ItemID", "@Amount", "@TransDate", "@DoctorID", "@UserID", "@ChargeSlip",
                                     "@Quantity", "@PatientType"}),
                             InsertCardioMasterfile);
}

}  // namespace server
