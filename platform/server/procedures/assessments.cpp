// PATIENT_DATA procedures of the cash assessments: the lines paid under a receipt, with what billing made
// of their credit-memo advices.
#include "platform/server/NumberArg.h"
#include "platform/server/Procedures.h"

namespace server {

namespace {

// (IdNum, station, receipt): the visit's lines assessed at the station and paid under the receipt, in the
// order they were assessed. Columns by position as the credit-memo window lists them: 0 picture (blank),
// 1 item, 2 department, 3 description, 4 quantity, 5 amount, 6 credit-memo state ("0" none yet, else the
// advice's state), 7 selection mark (blank), 8 advice number.
void PatientCashCM(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral(
            "SELECT '' AS Pic, A.ItemID, A.RevenueID,"
            " COALESCE(R.OtherRevenue, H.HSExam, D.LastName + ', ' + D.FirstName, M.ItemName, '') AS Description,"
            " A.Quantity, A.Amount, COALESCE(C.Status, '0') AS CMStatus, '' AS Selected, COALESCE(C.CMAdviseNum, '') AS CMAdviseNum"
            " FROM BILLING..tbCashAssessment A"
            " LEFT JOIN BUILD_FILE..tbCoOtherRevenue R ON R.OtherSectionID = A.RevenueID AND R.OtherRevenueID = A.ItemID"
            " LEFT JOIN BUILD_FILE..tbCoHSExam H ON A.RevenueID = 'HS' AND H.HSExamID = A.ItemID"
            " LEFT JOIN BUILD_FILE..tbCoDoctor D ON A.RevenueID = 'MD' AND D.DoctorID = A.ItemID"
            " LEFT JOIN INVENTORY..tbInvMaster M ON M.ItemID = A.ItemID"
            " LEFT JOIN BILLING..tbCashCMAdvise C ON C.ORNumber = A.ORNumber AND C.RevenueID = A.RevenueID AND C.ItemID = A.ItemID"
            " WHERE A.IDNum = ? AND A.StationID = ? AND A.ORNumber = ?"
            " ORDER BY A.TransDate"),
        {TextArg(ctx, 0), TextArg(ctx, 1), TextArg(ctx, 2)});
}

// (item, advice number, receipt, patient, department, unit price, quantity, amount, user): the paid line
// advised for a credit memo; sp_Get_Patient_CashCM then gives it state "2" and the advice's number until
// the cashier processes it.
void SaveCMAdvise(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("INSERT INTO BILLING..tbCashCMAdvise (CMAdviseNum, ORNumber, RevenueID, ItemID, Status, PatientName, "
                                    "UnitPrice, Quantity, Amount, UserID, AdviseDate) VALUES (?, ?, ?, ?, '2', ?, ?, ?, ?, ?, GETDATE())"),
                     {TextArg(ctx, 1), TextArg(ctx, 2), TextArg(ctx, 4), TextArg(ctx, 0), TextArg(ctx, 3), NumberArg(ctx, 5),
                      NumberArg(ctx, 6), NumberArg(ctx, 7), TextArg(ctx, 8)});
}

}  // namespace

void AddAssessmentProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_Get_Patient_CashCM"), Params({"@IdNum", "@StationID", "@ORNumber"}),
                       PatientCashCM);
    registry.AddOneStatement(QStringLiteral("BILLING..spCash_SaveCMAdvise"),
                             Params({"@ItemID", "@CMAdviseNum", "@ORNumber", "@PatientName", "@RevenueID", "@UnitPrice", "@Quantity",
                                     "@Amount", "@UserID"}),
                             SaveCMAdvise);
}

}  // namespace server
