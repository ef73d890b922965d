#include "patients/list/PatientMenus.h"

#include <QAction>

#include "session/mainwindow/mdiERMenu.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"

namespace patients {

namespace {

struct MenuState {
    const char* control;
    bool show;  // shown or hidden, else enabled or disabled
};

// The items a pick turns on and the closing of the list turns off.
const MenuState kItemsOfPick[] = {
    {"mnuInfo", false},
    {"mnuLedger", false},
    {"mnuRS", false},
    {"mnuReprintLab", true},
};

void SetItems(session::mdiERMenu& menu, bool on)
{
    for (const MenuState& item : kItemsOfPick) {
        if (item.show)
            menu.SetMenuVisible(QLatin1String(item.control), on);
        else
            menu.SetMenuEnabled(QLatin1String(item.control), on);
    }
}

void SetResultEntry(session::mdiERMenu& menu, bool on)
{
    menu.SetMenuEnabled(QStringLiteral("mnuResult"), on);
    if (QAction* button = menu.ToolButton(QStringLiteral("Result")))
        button->setVisible(on);
}

}  // namespace

void EnablePatientMenus(bool enabled)
{
    session::mdiERMenu* menu = session::mdiERMenu::Instance();
    if (!menu)
        return;
    menu->SetMenuEnabled(QStringLiteral("mnuEdit"), enabled);
    menu->SetMenuEnabled(QStringLiteral("mnuTrauma"), enabled);
    menu->SetMenuEnabled(QStringLiteral("mnuReprintDsheet"), session::Switches().AllowInPatientDataSheet());
}

void EnableMenusAfterPick(bool visit)
{
    session::mdiERMenu* menu = session::mdiERMenu::Instance();
    if (!menu)
        return;
    if (visit)
        SetResultEntry(*menu, true);
    SetItems(*menu, true);
}

void SetMenusForPatientType(bool inPatients)
{
    session::mdiERMenu* menu = session::mdiERMenu::Instance();
    if (!menu)
        return;
    if (inPatients) {
        SetResultEntry(*menu, false);
        menu->SetMenuEnabled(QStringLiteral("mnuReprintDsheet"), false);
        EnablePatientMenus(false);
        menu->SetMenuVisible(QStringLiteral("mnuTagOR"), false);
    } else {
        EnablePatientMenus(true);
        menu->SetMenuVisible(QStringLiteral("mnuTagOR"), session::SiteSettings().TagforOR);
    }
}

void DisableMenusOfPick()
{
    session::mdiERMenu* menu = session::mdiERMenu::Instance();
    if (!menu)
        return;
    SetResultEntry(*menu, false);
    SetItems(*menu, false);
}

}  // namespace patients
