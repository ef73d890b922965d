#include "patients/list/PatientListCommands.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "patients/list/frmSearch.h"
#include "platform/ui/MsgBox.h"
#include "session/shared/MdiHost.h"
#include "session/shared/MenuCommands.h"
#include "session/core/ProgramReset.h"
#include "session/core/ProgramState.h"

ER_PICK_OPENER(PatientListCommands)

namespace patients {

namespace {

ChartOpener& Opener()
{
    static ChartOpener opener;
    static ChartOpener& kept = session::ResetWithProgramState(opener);
    return kept;
}

std::function<void()>& Preparer()
{
    static std::function<void()> prepare;
    static std::function<void()>& kept = session::ResetWithProgramState(prepare);
    return kept;
}

}  // namespace

void ShowPatientList()
{
    const bool loaded = frmSearch::Loaded();
    frmSearch& list = frmSearch::Instance(session::openers::PatientListCommands::Key());  // a new one loads its list
    if (!loaded) {
        session::ShowMdiChild(&list);
        // The load maximised nothing yet: the list was not in its frame.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(list.parentWidget()))
            frame->showMaximized();
        if (Preparer())
            Preparer()();
        return;
    }
    if (auto* frame = qobject_cast<QMdiSubWindow*>(list.parentWidget()))
        frame->mdiArea()->setActiveSubWindow(frame);
    else
        list.activateWindow();
}

void WirePatientListCommands()
{
    session::WireCommand(QStringLiteral("mnuPatientList"), ShowPatientList);
    session::WireCommand(QStringLiteral("Toolbar1.Open"), ShowPatientList);
}

void SetChartOpener(ChartOpener opener)
{
    Opener() = std::move(opener);
}

void SetChartPreparer(std::function<void()> prepare)
{
    Preparer() = std::move(prepare);
}

void OpenChart(ChartTab tab, const ChartStay& stay)
{
    if (Opener()) {
        Opener()(tab, stay);
        return;
    }
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("The patient's chart is not available yet."));
}

void OpenChart(ChartTab tab)
{
    const session::ChartPatientValues& chart = session::App().patient.ChartPatient(session::openers::PatientListCommands::Key());
    OpenChart(tab, {chart.HospNum, chart.IdNum});
}

}  // namespace patients
