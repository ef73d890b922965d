#pragma once
#include <QString>

#include "platform/db/Recordset.h"

// The statements of the registered ER patients list and of the past consultations list.
namespace patients {

// PATIENT_DATA..sp_Get_ER_PatientList for ER visits: the current registrations, or the previous
// (discharged) ones, narrowed by the boxes as typed (the name's apostrophe as registration stores it, a
// backquote). Columns "Hospital #", "Admission #",
// "Patient Name", "Admission Date", "Discharged Date", "Billing Date".
db::Recordset RegisteredERPatients(bool previous, const QString& lastName, const QString& hospNum, const QString& idNum);

// PATIENT_DATA..sp_Get_ERPastConsultation: the person's ER consultations; the first column is the
// consultation's IdNum.
db::Recordset PastConsultations(const QString& hospNum);

}  // namespace patients
