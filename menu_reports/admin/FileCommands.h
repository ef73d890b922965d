#pragma once

// The File menu's administration commands with their gates, and the main window's procedures that no menu
// item runs: the chart's laboratory results, the restoring of a discharged registration, the oxygen pipe
// report and the data sheet's reprint.
namespace menu_reports::admin {

// Wires User Settings, User Logs and Build File.
void WireFileCommands();

// The patient's laboratory exams in the result viewer, for the chart's patient; nothing when there are none.
void ShowChartLabResults();
// Takes back today's discharge of the Patient List's current row, after the user confirms.
void RestoreERRegistration();
// The same for a row whose discharge date and time reads as given.
void RestoreERRegistrationOf(const QString& dischargeText);
void PrintOxygenPipeReport();
void ReprintDataSheet();

}  // namespace menu_reports::admin
