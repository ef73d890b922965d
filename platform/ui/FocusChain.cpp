#include "platform/ui/FocusChain.h"

#include <QWidget>

namespace ui {

namespace {

bool TakesTabFocus(const QWidget& widget, const QWidget& window)
{
    // A widget that hands its focus to a proxy is passed: the proxy has its own place in the chain.
    return (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget.focusProxy() && widget.isEnabled() &&
           widget.isVisibleTo(&window) && widget.window() == &window;
}

}  // namespace

bool MoveToNextField(QWidget& from)
{
    QWidget* window = from.window();
    // Within a box made of parts (a date editor's inner line edit), start from the box itself.
    QWidget* start = &from;
    while (start->parentWidget() && start->parentWidget()->focusProxy() == start)
        start = start->parentWidget();
    for (QWidget* next = start->nextInFocusChain(); next && next != start; next = next->nextInFocusChain()) {
        if (next == &from || !TakesTabFocus(*next, *window))
            continue;
        // Skip the parts of the box we start from.
        if (start->isAncestorOf(next))
            continue;
        next->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

}  // namespace ui
