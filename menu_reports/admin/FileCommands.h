#pragma once
#include <QString>

#include "session/shared/Stay.h"

// The File menu's administration commands with their gates, and the main window's procedures that no menu
// item runs: the chart's laboratory results, the restoring of a discharged registration, the oxygen pipe
// report and the data sheet's reprint.
namespace menu_reports::admin {

// Wires User Settings, User Logs and Build File.
void WireFileCommands();

// The patient's laboratory exams in the result viewer, for the chart's stay; nothing when there are none.
void ShowChartLabResults(const session::StayValues& chart);
// Takes back today's discharge of the stay (the Patient List's pick, where a command offers it), after the
// user confirms.
void RestoreERRegistration(const session::StayValues& stay);
// The same for a stay whose discharge date and time reads as given.
void RestoreERRegistrationOf(const session::StayValues& stay, const QString& dischargeText);
void PrintOxygenPipeReport();
void ReprintDataSheet();

}  // namespace menu_reports::admin
