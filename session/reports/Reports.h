#pragma once
#include <QString>
#include <QVariantList>

// The report procedures every window prints through: open a template with its values, fill its
// subreports, then print it at once or show it in a report window.
namespace modGlobals {

// Reports/ in the program folder, where the templates are; callers add the template's file name.
QString ReportsFolder();

// Opens the template at the path and makes it the current report (session::App().reports.CurrentReport):
// the hospital's name and address as its two report texts, the trauma picture when PrintTraumaPicture is
// set, and the values given to its parameter fields by position (extras ignored, missing ones empty).
// Errors reach the caller; the current report then stays as it was.
void OpenCrystalReport(const QString& path, const QVariantList& values);

// Fills the parameter fields of the current report's subreport of that name by position.
void OpenCrystalSubreport(const QString& name, const QVariantList& values);

// Prints the current report at once on the default printer and releases it, or shows it in a new
// frmReportViewer (returning at once) or, for a medication sheet, in a modal frmReportMedicationsheet.
// The zoom (percent, 0 for 125) is frmReportViewer's only.
void ShowReportViewer(bool showGroupTree, const QString& caption, bool directPrint, bool medicationSheet, qint16 zoom);

}  // namespace modGlobals
