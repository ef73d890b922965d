#pragma once
#include <QString>

#include "chart/bar/ChartLinks.h"

// The statements of the chart's button bar, on the session connection, values bound. A database error
// reaches the caller.
namespace chart::data {

// The departments the ER charges (PATIENT_DATA..sp_ER_ChargingCodes), for the cash assessment.
DepartmentRows ChargingDepartments();
// The departments a clinical assessment of the stay may charge; allowCash is isAllowERCashIfPostCharge.
DepartmentRows ClinicalAssessmentDepartments(const QString& idNum, bool allowCash);

}  // namespace chart::data
