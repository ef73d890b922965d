// The billing look-ups of the embedded hospital server: the accounts that may take late charges and their
// cash-basis check, a stay's billing transactions and the CDF fund's used part, and the item discounts.
#include "platform/server/NumberArg.h"
#include "platform/server/Procedures.h"
#include "platform/server/procedures/billing_lookups.h"

namespace server {

namespace {

// The bound after every name that begins with the text, so a search by last name stays on the name index.
QString BillingNameBound(const QString& prefix)
{
    return prefix + QChar(0xFFFF);
}

// (patient type 'A' or 'O', last name, hospital number, admission number): the discharged admissions
// ('A') or the discharged ER and out-patient visits ('O'); none when no criterion is given.
void GetReceivablePatients(db::ProcContext& ctx)
{
    const ReceivableStatement statement =
        BuildReceivablePatientsStatement(TextArg(ctx, 0).compare(QLatin1String("A"), Qt::CaseInsensitive) == 0, TextArg(ctx, 1),
                                         TextArg(ctx, 2), TextArg(ctx, 3));
    if (!statement.sql.isEmpty())
        ctx.result.rows = ctx.conn.Open(statement.sql, statement.params);
}

// (IdNum, patient type): a row when billing placed the account under cash basis for the ER's charges.
void CheckPatientIfCashBasis(db::ProcContext& ctx)
{
    const ReceivableStatement statement = BuildCashBasisStatement(TextArg(ctx, 0));
    ctx.result.rows = ctx.conn.Open(statement.sql, statement.params);
}

// A stay's bill as billing keeps it: its charge and deduction lines, then its stock-card lines, with the
// columns the CDF view sorts by.
db::Recordset StayTransactions(db::Connection& conn, const QString& billTable, const QString& idNum)
{
    return conn.Open(QStringLiteral("SELECT RevenueID, NULL AS LocationID, NULL AS hemorequest, ItemID, DrCr, LGRP, Amount "
                                    "FROM %1 WHERE IDNum = ? "
                                    "UNION ALL SELECT RevenueID, LocationID, NULL, ItemId, NULL, NULL, Amount "
                                    "FROM INVENTORY..tbInvStockcard WHERE IDNum = ?")
                         .arg(billTable),
                     {idNum, idNum});
}

// (admission number, visit number): the admission's transactions.
void AdmissionTransactions(db::ProcContext& ctx)
{
    ctx.result.rows = StayTransactions(ctx.conn, QStringLiteral("BILLING..tbBillDailyBill"), TextArg(ctx, 0));
}

// (admission number, visit number): the visit's transactions, consolidated under the visit.
void VisitTransactions(db::ProcContext& ctx)
{
    ctx.result.rows = StayTransactions(ctx.conn, QStringLiteral("BILLING..tbBillOPDailyOut"), TextArg(ctx, 1));
}

// (HospNum): the part of the person's CDF fund that bills have used; one row, 0 when none.
void UtilizedCDF(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT ISNULL(SUM(Amount), 0) AS Amount FROM BILLING..tbParsCDFUtilized WHERE HospNum = ?"), {TextArg(ctx, 0)});
}

// (HospNum, IdNum): the person's discount code, the stay's own row before one of the person's.
void GetDiscountType(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT TOP 1 DiscType FROM PATIENT_DATA..tbPatientDiscount WHERE HospNum = ? "
                                                   "AND (IDNum = ? OR ISNULL(IDNum, '') = '') ORDER BY ISNULL(IDNum, '') DESC"),
                                    {TextArg(ctx, 0), TextArg(ctx, 1)});
}

// (revenue, item, discount type, MSS class, mark-up switch): the item's price from the service catalogue,
// the discount at the rate of the type (for the MSS class when a rate names one) and the net amount; no
// row for an item the catalogue lacks. The mark-up switch is taken and changes nothing here.
void GetDiscount(db::ProcContext& ctx)
{
    db::Recordset item = ctx.conn.Open(
        QStringLiteral("SELECT ISNULL(RateA, 0) AS Price FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = ? AND OtherRevenueID = ?"),
        {TextArg(ctx, 0), TextArg(ctx, 1)});
    if (item.Eof())
        return;
    const double price = item.Number(0);
    db::Recordset rate = ctx.conn.Open(
        QStringLiteral("SELECT TOP 1 Rate FROM RADIOLOGY..tbDiscountRate WHERE DiscType = ? "
                       "AND (MSSClassification = ? OR ISNULL(MSSClassification, '') = '') ORDER BY ISNULL(MSSClassification, '') DESC"),
        {TextArg(ctx, 2), TextArg(ctx, 3)});
    const double discount = rate.Eof() ? 0 : qRound64(price * rate.Number(0)) / 100.0;
    ctx.result.rows = db::Recordset({QStringLiteral("Price"), QStringLiteral("Discount"), QStringLiteral("NetAmount")},
                                    {{price, discount, price - discount}});
}

}  // namespace

ReceivableStatement BuildReceivablePatientsStatement(bool admissions, const QString& lastName, const QString& hospNum,
                                                     const QString& idNum)
{
    ReceivableStatement statement;
    if (lastName.isEmpty() && hospNum.isEmpty() && idNum.isEmpty())
        return statement;
    statement.sql = QStringLiteral(
                        "SELECT V.HospNum AS [Hospital #], V.IDNum AS [Admission #], "
                        "ISNULL(M.LastName, '') + ', ' + ISNULL(M.FirstName, '') + ' ' + ISNULL(M.MiddleName, '') AS [Patient Name], "
                        "V.AdmDate AS [Admission Date], V.DcrDate AS [Discharged Date], V.BillingDate AS [Billing Date] "
                        "FROM %1 V JOIN PATIENT_DATA..tbMaster M ON M.HospNum = V.HospNum WHERE V.DcrDate IS NOT NULL")
                        .arg(admissions ? QStringLiteral("PATIENT_DATA..tbPatient") : QStringLiteral("PATIENT_DATA..tbOutPatient"));
    if (!admissions)
        statement.sql += QStringLiteral(" AND ISNULL(V.RecordStatus, '') <> 'R'");
    if (!lastName.isEmpty()) {
        statement.sql += QStringLiteral(" AND M.LastName >= ? AND M.LastName < ?");
        statement.params << lastName << BillingNameBound(lastName);
    }
    if (!hospNum.isEmpty()) {
        statement.sql += QStringLiteral(" AND V.HospNum = ?");
        statement.params << hospNum;
    }
    if (!idNum.isEmpty()) {
        statement.sql += QStringLiteral(" AND V.IDNum = ?");
        statement.params << idNum;
    }
    statement.sql += QStringLiteral(" ORDER BY M.LastName, M.FirstName, V.AdmDate DESC");
    return statement;
}

ReceivableStatement BuildCashBasisStatement(const QString& idNum)
{
    return {QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ? AND OkeyER = 0"), {idNum}};
}

void AddBillingLookupProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_Get_Recievable_ERPatient"), Params({"@PatientType", "@LastName", "@HospNum", "@IdNum"}),
                       GetReceivablePatients);
    registry.AddReader(QStringLiteral("Station..sp_Nurse_Check_Patient_If_CashBasis"), Params({"@IdNum", "@PatientType"}),
                       CheckPatientIfCashBasis);
    registry.AddReader(QStringLiteral("BILLING..sp_billing_search_for_patient_transactions_Kidney"), Params({"@IdNum", "@OPDIdNum"}),
                       AdmissionTransactions);
    registry.AddReader(QStringLiteral("BILLING..sp_billing_search_for_patient_transactions_Kidney_Consolidated"),
                       Params({"@IdNum", "@OPDIdNum"}), VisitTransactions);
    registry.AddReader(QStringLiteral("BILLING..sp_Pars_Get_UtilizedCDF"), Params({"@HospNum"}), UtilizedCDF);
    registry.AddReader(QStringLiteral("RADIOLOGY..spRadio_GetDiscountType"), Params({"@HospNum", "@IdNum"}), GetDiscountType);
    registry.AddReader(QStringLiteral("RADIOLOGY..spRadio_GetDiscount"),
                       Params({"@RevenueID", "@ItemID", "@DiscType", "@MSSClassification", "@WithMarkUp"}), GetDiscount);
}

}  // namespace server
