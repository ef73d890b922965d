#include "session/mainwindow/ToolbarRows.h"

#include <QEvent>
#include <QMainWindow>
#include <QToolBar>

namespace session {

ToolbarRows::ToolbarRows(QMainWindow& window, QToolBar& first, QToolBar& rightEnd)
    : QObject(&window), window_(window), first_(first), rightEnd_(rightEnd)
{
    window_.installEventFilter(this);
    first_.installEventFilter(this);
    rightEnd_.installEventFilter(this);
    Place();
}

bool ToolbarRows::eventFilter(QObject* watched, QEvent* event)
{
    // A toolbar asks for a new layout when one of its items is shown or hidden or changes its width.
    if ((watched == &window_ && event->type() == QEvent::Resize) ||
        (watched != &window_ && event->type() == QEvent::LayoutRequest))
        Place();
    return QObject::eventFilter(watched, event);
}

void ToolbarRows::Place()
{
    // Each toolbar's hint is the width that shows all of it: on one row the main toolbar would otherwise
    // fold its end, and the control with it, behind its overflow button.
    const bool fits = first_.sizeHint().width() + rightEnd_.sizeHint().width() <= window_.width();
    // Once on a row of its own, the control keeps it while the window keeps its width: alerts come and
    // go all shift, and the area below would move under the user's pointer at each of them.
    const bool broken = window_.toolBarBreak(&rightEnd_);
    if (broken && window_.width() == brokenAtWidth_)
        return;
    if (fits == !broken)
        return;
    if (fits)
        window_.removeToolBarBreak(&rightEnd_);
    else {
        window_.insertToolBarBreak(&rightEnd_);
        brokenAtWidth_ = window_.width();
    }
}

}  // namespace session
