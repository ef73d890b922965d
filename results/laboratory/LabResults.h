#pragma once
#include <QColor>
#include <QString>
#include <optional>

#include "session/shared/PatientHeader.h"

namespace ResultBrowser {
class Labresultviewer;
}

// The laboratory list's rules that need no window: a section's colour, and what the chart hands the
// laboratory result viewer for one of its two View buttons.
namespace results {

// The background of a result row by its section name, trimmed and compared exactly; nullopt keeps the
// grid's own background.
std::optional<QColor> SectionColour(const QString& sectionName);

enum class LabView { PerExam = 0, PerChargeSlip = 1 };

// Sets the viewer's members as the chart does for the button: the slip last clicked, the row's request
// number (per exam) or none (per slip), the chart's patient and visit, the user and the station.
void SetViewerFromChart(ResultBrowser::Labresultviewer& viewer, LabView view, const QString& selectedSlip, const QString& rowRequestNum,
                        const session::PatientHeader& header, const QString& employeeCode);

}  // namespace results
