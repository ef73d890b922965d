#pragma once
#include <QString>
#include <QVariant>
#include <optional>

#include "platform/db/Recordset.h"

namespace db {
class Connection;
}

// What the billing look-ups ask the server (the receivable search, the CDF fund, the item discount): they
// write nothing. Every value is bound; a database error throws DbError to the caller.
namespace receivables::data {

// The accounts that may take late charges (PATIENT_DATA..sp_Get_Recievable_ERPatient): 'A' discharged
// admissions, 'O' discharged ER and out-patient visits, matching the last name, hospital number or
// admission number given; "Hospital #", "Admission #", "Patient Name", "Admission Date", "Discharged Date",
// "Billing Date".
db::Recordset ReceivablePatients(db::Connection& conn, const QString& letter, const QString& lastName, const QString& hospNum,
                                 const QString& idNum);
// Whether billing has the admission or visit ("I" or "O") under cash basis for the ER's charges.
bool IsCashBasisAccount(db::Connection& conn, const QString& idNum, const QString& patientType);

// The billing transaction rows of a visit (a number ending in "B", blanks trimmed) or of an admission; the
// number goes to the server as the caller gave it.
db::Recordset BillingTransactions(db::Connection& conn, const QString& IdNum);

// The person's CDF fund: whether it has rows, and their amount (the server's sum when several).
struct CdfFundRows {
    bool found = false;
    double total = 0;
};
CdfFundRows ReadCdfFund(db::Connection& conn, const QString& HospNum);
// The part of the fund already used, as the server answers it (NULL when it has no answer).
QVariant UtilizedCDF(db::Connection& conn, const QString& HospNum);

// The person's discount code and MSS classification; no value when the server has no row.
std::optional<QString> DiscountTypeOf(db::Connection& conn, const QString& hospNum, const QString& idNum);
std::optional<QString> MSSClassificationOf(db::Connection& conn, const QString& hospNum);
// The item's price, discount and net amount for the discount type and MSS class; no row: no value.
struct ItemDiscount {
    double Price = 0;
    double Discount = 0;
    double NetAmount = 0;
};
std::optional<ItemDiscount> ItemDiscountOf(db::Connection& conn, const QString& revenueId, const QString& itemCode,
                                           const QString& discountType, const QString& mssClassification, qint16 withMarkUp);

}  // namespace receivables::data
