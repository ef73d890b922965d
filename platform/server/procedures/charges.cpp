// PATIENT_DATA procedures of Post Charges: the departments the ER may charge, and the charges posted to
// a visit (billing lines of services and fees, stock-card lines of drugs and supplies).
#include "platform/server/procedures/charges.h"

#include "platform/server/Procedures.h"

namespace server {

QString BillTableOf(const QString& idNum)
{
    return idNum.endsWith(u'B', Qt::CaseInsensitive) ? QStringLiteral("BILLING..tbBillOPDailyOut")
                                                      : QStringLiteral("BILLING..tbBillDailyBill");
}

QString ListAllERChargesStatement(const QString& billTable)
{
    return QStringLiteral(
            "SELECT ' ' AS Mark, RevenueID, ItemID, Description, Quantity, Amount, RefNum, TransDate, UserID, LocationID, PackageID, "
            "TransType, DosageID "
            "FROM ("
            " SELECT B.RevenueID, B.ItemID, COALESCE(NULLIF(B.Description, ''), R.OtherRevenue, H.HSExam, D.LastName + ', ' + D.FirstName, '') AS Description,"
            "  B.Quantity, B.Amount, B.RefNum, B.TransDate, B.UserID, '' AS LocationID, '' AS PackageID, '' AS TransType, '' AS DosageID"
            " FROM %1 B"
            " LEFT JOIN BUILD_FILE..tbCoOtherRevenue R ON R.OtherSectionID = B.RevenueID AND R.OtherRevenueID = B.ItemID"
            " LEFT JOIN BUILD_FILE..tbCoHSExam H ON B.RevenueID = 'HS' AND H.HSExamID = B.ItemID"
            " LEFT JOIN BUILD_FILE..tbCoDoctor D ON B.RevenueID IN ('MD', 'SN') AND D.DoctorID = B.ItemID"
            " WHERE B.IDNum = ?"
            " UNION ALL"
            " SELECT S.RevenueID, S.ItemId, COALESCE(M.ItemName, ''), S.Quantity, S.Amount, S.RefNum, S.TransDate, S.UserID,"
            "  S.LocationID, COALESCE(S.PackageID, ''), COALESCE(S.TransType, ''), COALESCE(S.DosageID, '')"
            " FROM INVENTORY..tbInvStockcard S"
            " LEFT JOIN INVENTORY..tbInvMaster M ON M.ItemID = S.ItemId"
            " WHERE S.IDNum = ? AND COALESCE(S.TransType, '') IN ('', 'D')"
            ") AS Posted ORDER BY TransDate")
            .arg(billTable);
}

namespace {

// (): the departments the ER charges, in code order.
void ChargingCodes(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT RevenueID, ItemName FROM BUILD_FILE..tbCoRevenueCode "
                                                   "WHERE ERCharging = 1 ORDER BY RevenueID"));
}

// (HospNum, IdNum, station): one row per posted line in posting order. Columns by position as the posted
// list shows them: 0 blank, 1 department, 2 item, 3 description, 4 quantity, 5 amount, 6 charge slip,
// 7 date and time, 8 posting user, 9 inventory location, 10 package, 11 stock-card kind ("D" a revocation),
// 12 dosage.
void ListAllERCharges(db::ProcContext& ctx)
{
    const QString idNum = TextArg(ctx, 1);
    const QString bill = BillTableOf(idNum);
    ctx.result.rows = ctx.conn.Open(ListAllERChargesStatement(bill),
        {idNum, idNum});
}

}  // namespace

void AddChargeProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_ER_ChargingCodes"), {}, ChargingCodes);
    registry.AddReader(QStringLiteral("PATIENT_DATA..List_All_ERCharges"),
                       {QStringLiteral("@HospNum"), QStringLiteral("@IDNum"), QStringLiteral("@StationID")}, ListAllERCharges);
}

}  // namespace server
