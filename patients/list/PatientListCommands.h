#pragma once
#include <QString>
#include <functional>

// How the rest of the program reaches the Patient List, and how the list reaches the chart.
namespace patients {

// Shows the Patient List, loading it first when it is not loaded; a loaded list comes to the front as it is.
void ShowPatientList();

// Wires the main window's "Patient List" menu item and toolbar button, which start-up's last step runs too.
void WirePatientListCommands();

// The chart's tabs the list opens it on.
enum class ChartTab { Orders = 0, Results = 2, ClinicalSummary = 6 };

// The stay a chart is opened for: a row's hospital and visit numbers.
struct ChartStay {
    QString HospNum;
    QString IdNum;
};

// Opens the chart of the stay on the tab. ChartPatient names the stay only once its chart has opened: a
// nurse who keeps the chart of another stay open (No to leaving it) keeps ChartPatient on that chart's
// stay. The chart installs its opener; until one is installed the command says that the chart is not
// available.
using ChartOpener = std::function<void(ChartTab tab, const ChartStay& stay)>;
void SetChartOpener(ChartOpener opener);
void OpenChart(ChartTab tab, const ChartStay& stay);
// The chart of ChartPatient's stay, the one last opened, on the tab.
void OpenChart(ChartTab tab);
// What the chart readies for its next opening once a freshly loaded list shows (its window, built while the
// program is idle).
void SetChartPreparer(std::function<void()> prepare);

}  // namespace patients
