#include "receivables/BillingLookupData.h"

#include "platform/db/Connection.h"
#include "platform/ui/KeyFilters.h"

namespace receivables::data {

db::Recordset ReceivablePatients(db::Connection& conn, const QString& letter, const QString& lastName, const QString& hospNum,
                                 const QString& idNum)
{
    return conn
        .Call(QStringLiteral("PATIENT_DATA..sp_Get_Recievable_ERPatient"), {letter, modGlobals::ApostrophesAsBackquotes(lastName), hospNum, idNum})
        .rows;
}

bool IsCashBasisAccount(db::Connection& conn, const QString& idNum, const QString& patientType)
{
    return !conn.Call(QStringLiteral("Station..sp_Nurse_Check_Patient_If_CashBasis"), {idNum, patientType}).rows.IsEmpty();
}

db::Recordset BillingTransactions(db::Connection& conn, const QString& IdNum)
{
    // The visit's bill is billing's consolidated one (the visit as its second value); an admission's is
    // asked by the admission number alone. The test is on the last character as stored: "b" is no visit.
    if (IdNum.trimmed().endsWith(QLatin1Char('B')))
        return conn.Call(QStringLiteral("billing..sp_billing_search_for_patient_transactions_Kidney_Consolidated"),
                         {QStringLiteral(""), IdNum})
            .rows;
    return conn.Call(QStringLiteral("billing..sp_billing_search_for_patient_transactions_Kidney"), {IdNum, QStringLiteral("")}).rows;
}

CdfFundRows ReadCdfFund(db::Connection& conn, const QString& HospNum)
{
    const db::Recordset rows =
        conn.Open(QStringLiteral("Select Amount from Billing..tbParsCDFTransaction where hospnum = ?"), {HospNum});
    if (rows.IsEmpty())
        return {};
    if (rows.RecordCount() == 1)
        return {true, rows.Number(QStringLiteral("Amount"))};
    return {true, conn.Open(QStringLiteral("Select sum(amount) as amount from Billing..tbParsCDFTransaction where hospnum = ?"), {HospNum})
                      .Number(QStringLiteral("amount"))};
}

QVariant UtilizedCDF(db::Connection& conn, const QString& HospNum)
{
    const db::Recordset rs = conn.Call(QStringLiteral("Billing..sp_Pars_Get_UtilizedCDF"), {HospNum}).rows;
    return rs.Eof() ? QVariant() : rs.Value(QStringLiteral("Amount"));
}

std::optional<QString> DiscountTypeOf(db::Connection& conn, const QString& hospNum, const QString& idNum)
{
    const db::Recordset rs = conn.Call(QStringLiteral("RADIOLOGY..spRadio_GetDiscountType"), {hospNum, idNum}).rows;
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(QStringLiteral("DiscType"));
}

std::optional<QString> MSSClassificationOf(db::Connection& conn, const QString& hospNum)
{
    const db::Recordset rs =
        conn.Open(QStringLiteral("SELECT MSSClassification FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), {hospNum.trimmed()});
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(QStringLiteral("MSSClassification"));
}

std::optional<ItemDiscount> ItemDiscountOf(db::Connection& conn, const QString& revenueId, const QString& itemCode,
                                           const QString& discountType, const QString& mssClassification, qint16 withMarkUp)
{
    const db::Recordset rs = conn.Call(QStringLiteral("RADIOLOGY..spRadio_GetDiscount"),
                                       {revenueId, itemCode, discountType, mssClassification, QString::number(withMarkUp)})
                                 .rows;
    if (rs.Eof())
        return std::nullopt;
    return ItemDiscount{rs.Number(QStringLiteral("Price")), rs.Number(QStringLiteral("Discount")), rs.Number(QStringLiteral("NetAmount"))};
}

}  // namespace receivables::data
