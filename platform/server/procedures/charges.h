#pragma once
#include <QString>

namespace server {

// The billing table of a stay: ER and out-patient visits (numbers ending in "B") are billed in
// tbBillOPDailyOut, admissions in tbBillDailyBill.
QString BillTableOf(const QString& idNum);

// The posted list's statement over the visit's billing table (tbBillOPDailyOut for ER and out-patient
// visits, tbBillDailyBill for admissions) and the stock card; the visit's IdNum is bound twice.
QString ListAllERChargesStatement(const QString& billTable);

}  // namespace server
