#pragma once
#include "chart/bar/ChartLinks.h"

namespace assessment {

// Opens the cash assessment for the visit of the header with the departments the ER charges; the chart
// made its refusals before. Lines typed for another visit are cleared only when the user agrees.
void OpenCashAssessment(const chart::DepartmentRows& departments, const QString& station, const session::PatientHeader& header);

// Plugs the assessment windows into the chart's links.
void WireAssessmentLinks();

}  // namespace assessment
