// The procedures a charge slip's posting and reprint call: the slip's print buffer (filled line by line
// while posting, or all at once from what the slip holds), the oxygen tank readings and the heart
// station's record of a procedure charged from the ER. The buffer is kept per workstation (the name the
// server sees), so two stations posting at once each print their own lines.
#include "platform/db/ServerClock.h"
#include "platform/server/NumberArg.h"
#include "platform/server/Procedures.h"
#include "platform/server/procedures/WorkstationColumn.h"

namespace server {

namespace {

// (item, amount, quantity, department, description): one stock line of the slip being posted.
void SaveChargePrint(db::ProcContext& ctx)
{
    const WorkstationColumn station(ctx.conn, QStringLiteral("PATIENT_DATA..tbERChargePrint"));
    ctx.conn.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbERChargePrint (%1) VALUES (%2)")
                         .arg(station.Columns(QStringLiteral("RevenueID, ItemID, Description, Quantity, Amount")),
                              station.Marks(QStringLiteral("?, ?, ?, ?, ?"))),
                     station.Values({TextArg(ctx, 3), TextArg(ctx, 0), ctx.Text(4).trimmed(), NumberArg(ctx, 2), NumberArg(ctx, 1)}));
}

// Whether the hospital's switch table has the switch on, as the program reads it.
bool SwitchOn(db::Connection& conn, const QString& field)
{
    const db::Recordset rs = conn.Open(QStringLiteral("SELECT value FROM STATION..tbNurseSetup WHERE Field = ? AND status = '1'"),
                                       {field});
    return !rs.Eof() && rs.Text(0).trimmed() == QLatin1String("1");
}

// (slip): the workstation's buffer emptied and filled with the lines the slip posted (not their
// revocations). Under OnlyShowPackageCSlip the lines of a package print as one line of the package.
void ReprintChargeSlip(db::ProcContext& ctx)
{
    const QString slip = TextArg(ctx, 0);
    const WorkstationColumn station(ctx.conn, QStringLiteral("PATIENT_DATA..tbERChargePrint"));
    ctx.conn.Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbERChargePrint") + station.Where(), station.Bound());
    static const QString slipLines = QStringLiteral(
        "SELECT S.IDNum, S.RevenueID, S.ItemId AS ItemID, COALESCE(M.ItemName, '') AS Description, S.Quantity, S.Amount,"
        " COALESCE(S.PackageID, '') AS PackageID, S.SequenceNumber AS Seq"
        " FROM INVENTORY..tbInvStockcard S LEFT JOIN INVENTORY..tbInvMaster M ON M.ItemID = S.ItemId"
        " WHERE S.RefNum = ? AND COALESCE(S.TransType, '') = ''"
        " UNION ALL"
        " SELECT IDNum, RevenueID, ItemID, COALESCE(Description, ''), Quantity, Amount, COALESCE(PackageID, ''), 0"
        " FROM BILLING..tbBillOPDailyOut WHERE RefNum = ? AND Quantity > 0"
        " UNION ALL"
        " SELECT IDNum, RevenueID, ItemID, COALESCE(Description, ''), Quantity, Amount, COALESCE(PackageID, ''), 0"
        " FROM BILLING..tbBillDailyBill WHERE RefNum = ? AND Quantity > 0");
    const QString insert = QStringLiteral("INSERT INTO PATIENT_DATA..tbERChargePrint (%1) VALUES (%2)")
                               .arg(station.Columns(QStringLiteral("ChargeSlip, IDNum, RevenueID, ItemID, Description, Quantity, Amount")),
                                    station.Marks(QStringLiteral("?, ?, ?, ?, ?, ?, ?")));
    if (!SwitchOn(ctx.conn, QStringLiteral("OnlyShowPackageCSlip"))) {
        for (db::Recordset rs = ctx.conn.Open(slipLines + QStringLiteral(" ORDER BY Seq"), {slip, slip, slip}); !rs.Eof(); rs.MoveNext())
            ctx.conn.Execute(insert, station.Values({slip, rs.Value(0), rs.Value(1), rs.Value(2), rs.Value(3), rs.Value(4), rs.Value(5)}));
        return;
    }
    for (db::Recordset rs = ctx.conn.Open(QStringLiteral("SELECT IDNum, RevenueID, ItemID, Description, Quantity, Amount FROM (") + slipLines +
                                              QStringLiteral(") AS L WHERE PackageID = '' ORDER BY Seq"),
                                          {slip, slip, slip});
         !rs.Eof(); rs.MoveNext())
        ctx.conn.Execute(insert, station.Values({slip, rs.Value(0), rs.Value(1), rs.Value(2), rs.Value(3), rs.Value(4), rs.Value(5)}));
    for (db::Recordset rs = ctx.conn.Open(QStringLiteral("SELECT MIN(L.IDNum), L.PackageID, COALESCE(MIN(P.Description), L.PackageID), "
                                                         "SUM(L.Amount) FROM (") + slipLines +
                                              QStringLiteral(") AS L LEFT JOIN INVENTORY..tbInvPackage P ON P.PackageID = L.PackageID "
                                                             "WHERE L.PackageID <> '' GROUP BY L.PackageID ORDER BY L.PackageID"),
                                          {slip, slip, slip});
         !rs.Eof(); rs.MoveNext())
        ctx.conn.Execute(insert, station.Values({slip, rs.Value(0), QStringLiteral("PKG"), rs.Value(1), rs.Value(2), 1, rs.Value(3)}));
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
