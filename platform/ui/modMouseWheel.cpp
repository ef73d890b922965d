#include "platform/ui/modMouseWheel.h"

#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>

namespace modMouseWheel {

namespace {

const char* const kHookName = "MouseWheelHook";

// Watches the viewports of a window's grids; a child of the window, so it goes with it.
class WheelHook : public QObject {
public:
    explicit WheelHook(QWidget& window) : QObject(&window) { setObjectName(QLatin1String(kHookName)); }

    void Watch(QTableView& grid)
    {
        grid.viewport()->installEventFilter(this);
        grids_.append(&grid);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        for (const QPointer<QTableView>& grid : grids_) {
            if (grid && grid->viewport() == watched) {
                const int rotation = static_cast<QWheelEvent*>(event)->angleDelta().y();
                if (rotation == 0)
                    return false;  // a sideways turn scrolls as Qt does
                FlexGridWheelScroll(*grid, rotation);
                return true;
            }
        }
        return false;
    }

private:
    QList<QPointer<QTableView>> grids_;
};

}  // namespace

void MouseWheelHook(QWidget& window)
{
    if (window.findChild<WheelHook*>(QLatin1String(kHookName), Qt::FindDirectChildrenOnly))
        return;
    auto* hook = new WheelHook(window);
    for (QTableView* grid : window.findChildren<QTableView*>())
        hook->Watch(*grid);
}

void MouseWheelUnhook(QWidget& window)
{
    // Deleting the hook removes it from every grid it watched.
    delete window.findChild<WheelHook*>(QLatin1String(kHookName), Qt::FindDirectChildrenOnly);
}

void FlexGridWheelScroll(QTableView& grid, int rotation)
{
    if (!grid.model() || grid.model()->rowCount(grid.rootIndex()) == 0)
        return;
    const int direction = rotation > 0 ? -1 : 1;
    QScrollBar* bar = grid.verticalScrollBar();
    if (grid.verticalScrollMode() == QAbstractItemView::ScrollPerItem) {
        bar->setValue(bar->value() + direction);  // the bar counts rows; it stops at either end
        return;
    }
    const int top = grid.rowAt(0);
    if (top < 0)
        return;
    const int row = direction < 0 ? qMax(top - 1, 0) : top;
    bar->setValue(bar->value() + direction * grid.rowHeight(row));
}

}  // namespace modMouseWheel
