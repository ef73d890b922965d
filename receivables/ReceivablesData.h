#pragma once
#include <QString>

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

}  // namespace receivables::data
