#pragma once
#include <QString>

#include "platform/db/Recordset.h"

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

}  // namespace receivables::data
