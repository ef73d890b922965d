#pragma once
#include <QString>

#include <QVariantList>

#include "platform/db/Recordset.h"

namespace db {
class Connection;
}

// The receivables' statements, as typed functions over the session connection. Every value is bound; a
// database error throws DbError to the caller.
namespace receivables::data {

// The person's name and complete address as billing prints them; empty texts where the server has none.
struct PatientNameAndAddress {
    QString name;
    QString address;
};
PatientNameAndAddress ReadPatientNameAndAddress(const QString& hospNum);

// Logs that the employee allowed the person's registration over an unpaid bill.
void SaveAdmitWithBalanceLog(const QString& hospNum, const QString& employeeCode);

// The lines paid under one receipt of a cash-basis visit at the station, with their credit-memo state
// (PATIENT_DATA..sp_Get_Patient_CashCM): picture, item, department, description, quantity, amount, state
// ("0" may be credited, "1" processed by the cashier, "2" pending), selection mark, advice number.
db::Recordset PatientCashCM(const QString& IdNum, const QString& station, const QString& ORNumber);
db::Recordset PatientCashCM(db::Connection& conn, const QString& IdNum, const QString& station, const QString& ORNumber);

// The next credit-memo advice number, drawn inside the caller's transaction: the counter row is written
// before it is read, so a second workstation waits for this one's commit and never gets the same value.
// Throws DbError, with nothing written, when the counter row is missing.
qint64 DrawCMAdviceNumber(db::Connection& conn);
// One paid line advised for a credit memo (BILLING..spCash_SaveCMAdvise, nine values in order).
void SaveCMAdvise(db::Connection& conn, const QVariantList& values);

// A visit's deposit adjustment remarks (tbERMaster); empty when it has none or no row.
QString ReadAdjustmentRemarks(const QString& IDNo);
// Stores the remarks as given; answers the rows changed (0 for a visit without an ER master row).
int WriteAdjustmentRemarks(db::Connection& conn, const QString& IDNo, const QString& remarks);

// Whether the department is one of packages (BUILD_FILE..tbCoRevenueCode's isPackage).
bool IsPackageRevenue(const QString& revenueId);
// The items of a package that have a stock location: RevenueID, SummaryCode, ItemID, Quantity, Amount (0
// where none is kept), LocationID and PackageID, in the catalogue's order.
db::Recordset PackageStockItems(const QString& packageId);

}  // namespace receivables::data
