#pragma once
#include <QString>

#include "components/personfinder/AdmissionRecord.h"

// Billing places an admission under cash basis department by department, through the admission's flags
// (OkeyLab, OkeyCT, ...). Only an admission has them: an ER or out-patient visit is never refused by a
// flag, whatever admission the patient component happens to hold.
namespace orders {

using AdmissionFlag = bool PersonFinder::AdmissionData::*;

// Whether the chart's stay may order from the department of the flag: an in-patient admission while its own
// flag is on, a visit always. The admission is read afresh into records of the check's own.
bool DepartmentOpenToStay(const QString& IdNum, AdmissionFlag flag);

}  // namespace orders
