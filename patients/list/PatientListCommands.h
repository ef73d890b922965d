#pragma once
#include <functional>

// How the rest of the program reaches the Patient List, and how the list reaches the chart.
namespace patients {

// Shows the Patient List, loading it first when it is not loaded; a loaded list comes to the front as it is.
void ShowPatientList();

// Wires the main window's "Patient List" menu item and toolbar button, which start-up's last step runs too.
void WirePatientListCommands();

// The chart's tabs the list opens it on.
enum class ChartTab { Orders = 0, Results = 2, ClinicalSummary = 6 };

// Opens the chart of ChartPatient on the tab. The chart installs its opener; until one is installed the
// command says that the chart is not available.
using ChartOpener = std::function<void(ChartTab tab)>;
void SetChartOpener(ChartOpener opener);
void OpenChart(ChartTab tab);
// What the chart readies for its next opening once a freshly loaded list shows (its window, built while the
// program is idle).
void SetChartPreparer(std::function<void()> prepare);

}  // namespace patients
