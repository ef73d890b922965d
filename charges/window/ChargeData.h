#pragma once
#include <QList>
#include <QString>
#include <optional>

#include "platform/db/Recordset.h"

// Every statement of Post Charges, so a test can run them without the window.
namespace charges::data {

struct Department {
    QString RevenueID;
    QString ItemName;
};
// The departments the ER charges (PATIENT_DATA..sp_ER_ChargingCodes), in the server's order.
QList<Department> ChargingCodes();

// The charges posted to the visit (PATIENT_DATA..List_All_ERCharges), columns as the posted list shows them.
db::Recordset ListAllERCharges(const QString& HospNum, const QString& IdNum, const QString& station);

struct DoctorFee {
    QString Description;
    double Amount = 0;
};
// The doctor's active fees above 0 (BUILD_FILE..tbCoDoctorBill), by description.
QList<DoctorFee> DoctorFees(const QString& doctorCode);
// Whether the doctor has any of them.
bool DoctorHasFees(const QString& doctorCode);

struct ERMarkUpRow {
    QString Description;
    double MarkUp = 0;
    QString Operation;  // "*" or "+"
};
// The active ER mark-ups (Station..tbERMarkUp).
QList<ERMarkUpRow> ERMarkUps();

// Whether the item may be charged to a cash-basis patient: its Unrestricted flag in the inventory (a
// department with an inventory location) or in the other-revenue catalogue; no value without a row.
std::optional<bool> ItemUnrestricted(const QString& itemCode, const QString& revenueId);

// The ER or OR procedure test of a unit price (any price, 0 too, with AllowZeroAmountORProcedure).
bool IsProcedureRevenue(const QString& itemCode);

}  // namespace charges::data
