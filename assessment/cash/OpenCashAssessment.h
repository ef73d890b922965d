#pragma once
#include "chart/bar/ChartLinks.h"
#include "session/shared/database/VisitGuard.h"

namespace assessment {

// Opens the cash assessment for the visit of the header with the departments the ER charges; the chart
// made its refusals before. Lines typed for another visit are cleared only when the user agrees.
void OpenCashAssessment(const chart::DepartmentRows& departments, const QString& station, const session::PatientHeader& header);

// What the chart checked before it opened the window, read again by the save inside its transaction: the
// registration not revoked and, unless the hospital lets any visit be assessed in cash, a visit classed
// cash or an admission under cash basis for ER charges.
modGlobals::VisitGuard CashAssessmentGuard(const QString& idNum);

// Plugs the assessment windows into the chart's links.
void WireAssessmentLinks();

}  // namespace assessment
