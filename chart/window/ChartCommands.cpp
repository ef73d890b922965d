#include "chart/window/ChartCommands.h"

#include <QMdiSubWindow>
#include <QTabWidget>

#include "chart/window/frmFinal.h"
#include "patients/list/PatientListCommands.h"
#include "session/lookups/PatientLookups.h"
#include "session/shared/MdiHost.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/shared/Pick.h"
#include "session/settings/clsParameters.h"

#include <QLabel>

namespace chart {

namespace {

// The chart fills the main window, as the Patient List does.
void ShowChart(frmFinal& chart)
{
    session::ShowMdiChild(&chart);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(chart.parentWidget()))
        frame->setWindowState(frame->windowState() | Qt::WindowMaximized);
}

void OpenChart(patients::ChartTab tab, const patients::ChartStay& stay)
{
    if (frmFinal::Loaded()) {
        frmFinal& open = frmFinal::Instance();
        if (open.ChartIdNum() == stay.IdNum && open.ChartHospNum() == stay.HospNum) {
            open.tabSSTab1->setCurrentIndex(int(tab));
            ShowChart(open);
            return;
        }
        // Another stay: the open chart is left as its own exit leaves it, or stays when the nurse says No,
        // and then the windows it opens go on working for its own stay.
        if (!open.cmdExit_Click())
            return;
    }
    session::WriteChartVisit(stay.IdNum, stay.HospNum);
    // A fresh window: its load runs before it knows the stay, which the header load reads later.
    frmFinal& chart = frmFinal::Instance();
    chart.SetChartPatient(stay.HospNum, stay.IdNum);
    if (session::Switches().ShowCovidPatients())
        modGlobals::Trap([&] { chart.Label2[1]->setText(modGlobals::GetPatientProblemText(stay.IdNum)); });
    chart.tabSSTab1->setCurrentIndex(int(tab));
    ShowChart(chart);
}

}  // namespace

void WireChartCommands()
{
    patients::SetChartOpener(OpenChart);
    patients::SetChartPreparer(frmFinal::BuildAhead);
}

}  // namespace chart
