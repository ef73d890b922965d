#include "medication/WardRequestOpeners.h"

#include "medication/PharmacyMenu.h"
#include "medication/frmCSREntry.h"
#include "medication/frmPHEntry.h"
#include "medication/frmPHEntryVariants.h"
#include "medication/frmPharmacyRequest.h"
#include "platform/ui/Modal.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"

namespace medication {

namespace {

template <class Window>
void RunEntry(bool vaPatient, const QString& idNum, const QString& hospNum, const ChartHeaderValues& chart)
{
    Window& form = Window::Instance();
    form.VAPatient = vaPatient;
    form.IdNumber = idNum;
    form.HospNumber = hospNum;
    form.Chart = chart;
    form.Form_Load();
    ui::RunModal(form);
    Window::Unload();
}

}  // namespace

void OpenPharmacyRequestEntry(bool vaPatient, const QString& idNum, const QString& hospNum, const ChartHeaderValues& chart)
{
    const session::clsParameters& switches = session::Switches();
    switch (ChooseEntryWindow(switches.NurseShowDosage(), switches.NurseShowRoute())) {
    case EntryWindow::Dosage:
        RunEntry<frmPHEntrywithDosage>(vaPatient, idNum, hospNum, chart);
        break;
    case EntryWindow::Route:
        RunEntry<frmPHEntrywithRouting>(vaPatient, idNum, hospNum, chart);
        break;
    case EntryWindow::Plain:
        RunEntry<frmPHEntry>(vaPatient, idNum, hospNum, chart);
        break;
    }
}

void OpenSupplyRequestEntry(bool vaPatient, const ChartHeaderValues& chart)
{
    frmCSREntry& form = frmCSREntry::Instance();
    form.VAPatient = vaPatient;
    form.Chart = chart;
    form.Form_Load();
    ui::RunModal(form);
    frmCSREntry::Unload();
}

void OpenPharmacyMenu(bool vaPatient, const QString& idNum, const QString& hospNum, const QString& revenue,
                      const ChartHeaderValues& chart)
{
    frmPharmacyRequest& menu = frmPharmacyRequest::Instance();
    menu.SetRevenue = revenue;
    menu.VAPatient = vaPatient;
    menu.IdNum = idNum;
    menu.HospNum = hospNum;
    menu.Chart = chart;
    menu.Form_Load();
    ui::RunModal(menu);
    frmPharmacyRequest::Unload();
}

}  // namespace medication
