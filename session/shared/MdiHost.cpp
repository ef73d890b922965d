#include "session/shared/MdiHost.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmapCache>
#include <QPointer>
#include <memory>

#include "platform/ui/EscapeKey.h"
#include "platform/ui/WindowHelpers.h"

namespace session {

namespace {
// Each frame's place in the order frames were opened in.
constexpr char kOpenedOrder[] = "openedOrder";

QPointer<QMdiArea>& Area()
{
    static QPointer<QMdiArea> area;
    return area;
}

// A child's frame in the area. Its close box (the X on its title bar, a double click on its icon, its menu's
// Close, Ctrl+F4) is the window's close box: a window with a close command of its own runs that command,
// question and all. A close the program asks of the frame closes as before.
class WindowFrame : public QMdiSubWindow {
protected:
    bool event(QEvent* e) override
    {
        // The title bar's buttons act on the mouse's release.
        if (e->type() != QEvent::MouseButtonRelease && e->type() != QEvent::MouseButtonDblClick)
            return QMdiSubWindow::event(e);
        const bool was = byUser_;
        byUser_ = true;
        const bool taken = QMdiSubWindow::event(e);
        byUser_ = was;
        return taken;
    }

    void closeEvent(QCloseEvent* e) override
    {
        if (widget() && ClosedByUser() && ui::CloseBoxPressed(*widget())) {
            e->ignore();
            return;
        }
        QMdiSubWindow::closeEvent(e);
    }

private:
    // The title bar's X and icon, the frame's menu's Close (its action, Ctrl+F4 included), the buttons the
    // main window's menu bar shows for a maximized frame (a widget outside the frame): the user's. A close()
    // the program calls comes from none of them.
    bool ClosedByUser() const
    {
        if (byUser_)
            return true;
        const QObject* from = sender();
        if (!from || from == widget())
            return false;
        if (qobject_cast<const QAction*>(from))
            return true;
        return from->isWidgetType() && !isAncestorOf(static_cast<const QWidget*>(from));
    }

    bool byUser_ = false;
};

// A frame lives as long as its window: a window that closes or unloads itself (rather than by its frame's
// close box) takes its frame along, and the window that was in front when it opened comes back to the
// front, as large as the closing one was. Left to itself the area would keep an empty frame over
// everything, and would bring forward the window it opened first rather than the one the nurse came from.
void FollowWindow(QMdiArea& area, QMdiSubWindow& frame, QWidget& window)
{
    // Queued: the frame closes once the window's destruction is over, never inside it.
    QObject::connect(&window, &QObject::destroyed, &frame, &QMdiSubWindow::close, Qt::QueuedConnection);
    static quint64 framesOpened = 0;
    const quint64 order = ++framesOpened;
    frame.setProperty(kOpenedOrder, order);
    QMdiSubWindow* opener = area.activeSubWindow();
    if (!opener || opener == &frame)
        return;
    auto maximized = std::make_shared<bool>(frame.isMaximized());
    QObject::connect(&frame, &QMdiSubWindow::windowStateChanged, &frame,
                     [maximized](Qt::WindowStates, Qt::WindowStates now) { *maximized = now.testFlag(Qt::WindowMaximized); });
    // The opener is the connection's context: an opener closed first is not brought back. (The area drops
    // every connection it has with a frame it lets go, so it cannot be the context.)
    const QObject* closing = &frame;
    QObject::connect(&frame, &QObject::destroyed, opener, [opener, maximized, order, closing, area = QPointer<QMdiArea>(&area)] {
        if (!area || !opener->isVisible())
            return;
        // A window opened after this one is in front (the next patient's chart, opened as this one went):
        // it stays there. The closing frame itself is only compared, never read.
        const QMdiSubWindow* front = area->activeSubWindow();
        if (front && front != closing && front != opener && front->property(kOpenedOrder).toULongLong() > order)
            return;
        if (*maximized)
            opener->showMaximized();
        area->setActiveSubWindow(opener);
    });
}
}  // namespace

void SetMdiArea(QMdiArea* area)
{
    Area() = area;
    // Windows come and go in the area all day, and the style names the pictures it keeps in Qt's picture
    // cache after each control's colours, which are new with every window: none is ever asked for again.
    // The cache lets go of the pictures only at its limit (10 MB, a fifth of the program's memory, reached
    // after some 400 charts) and keeps a record of every name it was ever given until the program ends (a
    // few KB more with each window opened), so it is given none to keep.
    // Drawing a button's face afresh on each paint costs nothing a user could see.
    QPixmapCache::setCacheLimit(0);
}

QMdiArea* MdiArea()
{
    return Area();
}

void ShowMdiChild(QWidget* window)
{
    if (QMdiArea* area = Area()) {
        // A window already in the area is brought to the front in the frame it has: framing it a second
        // time leaves two frames over one window, which fight over the area's size without end.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()); frame && frame->mdiArea() == area) {
            window->show();
            if (frame->isMinimized())
                frame->showNormal();
            else
                frame->show();
            area->setActiveSubWindow(frame);
            return;
        }
        bool sized = window->testAttribute(Qt::WA_Resized);
        QSize size = window->size();
        ui::GuardEscape(*window);
        auto* frame = new WindowFrame;
        frame->setWidget(window);
        area->addSubWindow(frame);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        // A window larger than the area scrolls within its frame, so that none of its controls lies past
        // the area's edge.
        const QMargins border = frame->contentsMargins();
        if (ui::FitWithin(*window, area->viewport()->size().shrunkBy(border))) {
            sized = true;
            size = window->size();
        }
        FollowWindow(*area, *frame, *window);
        frame->show();
        // A window that chose its size keeps it, within the area, frame added, unless the area maximized its
        // frame (it does over a maximized window): a maximized frame resized keeps no title bar and fills
        // nothing.
        if (sized && !frame->isMaximized()) {
            const QSize room = area->viewport()->size();
            frame->resize((frame->size() + size - window->size()).boundedTo(room));
            // Wholly in view, its close box included: the area places a new frame beside the others, which
            // can put it past the area's right or bottom edge.
            frame->move(qBound(0, frame->x(), room.width() - frame->width()), qBound(0, frame->y(), room.height() - frame->height()));
        }
        area->setActiveSubWindow(frame);
        return;
    }
    ui::ShowWindow(*window);
}

}  // namespace session
