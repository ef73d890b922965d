#include "nursing/NursingPages.h"

#include "chart/ChartHooks.h"
#include "chart/window/frmFinal.h"
#include "nursing/levelcare/frmLevelCare.h"
#include "nursing/notes/NursesNotesTab.h"
#include "nursing/vitals/VitalSignsTab.h"
#include "platform/ui/MsgBox.h"
#include "session/shared/MdiHost.h"
#include "session/shared/Stay.h"
#include "session/shared/MenuCommands.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"

ER_PICK_OPENER(NursingPages)

namespace nursing {

namespace {

template <class Page>
Page* PageOf(chart::frmFinal& chart, int tab)
{
    return qobject_cast<Page*>(chart.TabPage(tab));
}

// The page's step, when the chart carries that page.
template <class Page, class Step>
chart::ChartStep OnPage(int tab, Step step)
{
    return [tab, step](chart::frmFinal& chart) {
        if (Page* page = PageOf<Page>(chart, tab))
            step(*page);
    };
}

void OpenLevelOfCare()
{
    const session::StayValues patient = session::StayOfCurrentPatient(session::openers::NursingPages::Key(), false);
    if (patient.IdNum.trimmed().isEmpty()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Please select patient to update record."));
        return;
    }
    // The window belongs to one stay: another stay's load starts a fresh one.
    session::FormInstance<levelcare::frmLevelCare>::Unload();
    levelcare::frmLevelCare& window = levelcare::frmLevelCare::Instance();
    window.SetID(patient.IdNum);
    window.SetRoomID(patient.RoomID);
    window.Form_Load();
    session::ShowMdiChild(&window);
}

}  // namespace

void WireNursingPages()
{
    using vitals::VitalSignsTab;
    using notes::NursesNotesTab;
    chart::ChartHooks& hooks = chart::Hooks();
    hooks.Pages[chart::kTabVitalSigns] = [](chart::frmFinal& chart) -> QWidget* { return new VitalSignsTab(chart); };
    hooks.Pages[chart::kTabNursesNotes] = [](chart::frmFinal& chart) -> QWidget* { return new NursesNotesTab(chart); };
    hooks.Get_VitalSigns = OnPage<VitalSignsTab>(chart::kTabVitalSigns, [](VitalSignsTab& page) { page.TabChosen(); });
    hooks.LoadShifts = OnPage<NursesNotesTab>(chart::kTabNursesNotes, [](NursesNotesTab& page) { page.TabChosen_Shifts(); });
    hooks.LoadNotes = OnPage<NursesNotesTab>(chart::kTabNursesNotes, [](NursesNotesTab& page) { page.TabChosen_Notes(); });
    hooks.ClearNotesProblemText =
        OnPage<NursesNotesTab>(chart::kTabNursesNotes, [](NursesNotesTab& page) { page.ClearNotesProblemText(); });
    session::WireCommand(QLatin1String(kLevelOfCareCommand), OpenLevelOfCare);
}

}  // namespace nursing
