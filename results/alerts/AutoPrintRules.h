#pragma once
#include <QString>

// The verified-results window's rules that need no window.
namespace results::autoprint {

// A list's date and time as the window shows it: the first 19 characters of the cell, a date and time,
// written again as "mm/dd/yyyy hh:mm:ss AM/PM"; a cell whose first 19 characters are no date and time
// stays as it is.
QString ListDateText(const QString& cell);

// How the laboratory viewer is asked for a row: only the laboratory "Print Tagged" at site OJD shows the
// result in the viewer; every other print prints it at once.
struct LabViewerMode {
    bool autoPrint;
    qint16 viewMode;
};
LabViewerMode LabModeFor(const QString& siteCode, bool printAll);

}  // namespace results::autoprint
