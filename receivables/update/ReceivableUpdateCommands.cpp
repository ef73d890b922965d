#include "receivables/update/ReceivableUpdateCommands.h"

#include "receivables/frmSearchRecievable.h"
#include "receivables/update/ReceivableUpdateLinks.h"
#include "receivables/update/frmRecievable.h"
#include "session/core/Errors.h"
#include "session/mainwindow/mdiERMenu.h"
#include "session/shared/MdiHost.h"
#include "session/shared/MenuCommands.h"
#include "session/shared/UserRights.h"

namespace receivables {

void mnuRecvbles_Click()
{
    if (!modGlobals::UserMay(modGlobals::Rights::ReceivableEntry))
        return;
    if (session::mdiERMenu* menu = session::mdiERMenu::Instance()) {
        for (const char* name : {"mnuInfo", "mnuLedger", "mnuRS"})
            menu->SetMenuEnabled(QLatin1String(name), false);
        menu->SetMenuVisible(QStringLiteral("mnuReprintLab"), false);
    }
    session::ShowMdiChild(&frmRecievable::Instance());
}

void WireReceivableUpdateCommands()
{
    session::WireCommand(QStringLiteral("mnuRecvbles"), [] { modGlobals::Trap(mnuRecvbles_Click); });
    UpdateLinks().ShowSearch = frmSearchRecievable::ShowSearch;
    UpdateLinks().UnloadSearch = frmSearchRecievable::Unload;
}

}  // namespace receivables
