#include "session/shared/MdiHost.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace session {

namespace {
QPointer<QMdiArea>& Area()
{
    static QPointer<QMdiArea> area;
    return area;
}
}  // namespace

void SetMdiArea(QMdiArea* area)
{
    Area() = area;
}

void ShowMdiChild(QWidget* window)
{
    if (QMdiArea* area = Area()) {
        const bool sized = window->testAttribute(Qt::WA_Resized);
        const QSize size = window->size();
        QMdiSubWindow* frame = area->addSubWindow(window);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->show();
        // A window that chose its size keeps it, within the area, frame added.
        if (sized)
            frame->resize((frame->size() + size - window->size()).boundedTo(area->viewport()->size()));
        area->setActiveSubWindow(frame);
        return;
    }
    window->show();
}

}  // namespace session
