#include "receivables/update/ReceivableUpdateCommands.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "receivables/frmSearchRecievable.h"
#include "receivables/update/ReceivableUpdateLinks.h"
#include "receivables/update/frmRecievable.h"
#include "session/core/Errors.h"
#include "session/mainwindow/mdiERMenu.h"
#include "session/shared/MdiHost.h"
#include "session/shared/MenuCommands.h"
#include "session/shared/access/UserRights.h"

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
    frmRecievable& window = frmRecievable::Instance();
    const QSize size = window.size();
    session::ShowMdiChild(&window);
    // The area opens a window maximised when the one in front is (the Patient List); this window is laid
    // out at its own size, and drawn maximised at that size it would stand without its title bar. It
    // shows in its own frame, and the window it was opened over is maximised again when it goes.
    auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    if (!frame || !frame->isMaximized())
        return;
    QMdiArea* area = frame->mdiArea();
    QMdiSubWindow* opener = nullptr;
    for (QMdiSubWindow* other : area->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (other != frame && other->isVisible())
            opener = other;
    frame->showNormal();
    frame->resize((frame->size() + size - window.size()).boundedTo(area->viewport()->size()));
    frame->move(0, 0);
    if (opener)
        QObject::connect(frame, &QObject::destroyed, opener, [opener] {
            if (opener->isVisible())
                opener->showMaximized();
        });
}

void WireReceivableUpdateCommands()
{
    session::WireCommand(QStringLiteral("mnuRecvbles"), [] { modGlobals::Trap(mnuRecvbles_Click); });
    UpdateLinks().ShowSearch = frmSearchRecievable::ShowSearch;
    UpdateLinks().UnloadSearch = frmSearchRecievable::Unload;
}

}  // namespace receivables
