#pragma once
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QMenu>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

// The close box as the nurse presses it: a window in the main window's area by its frame's (the X of the
// frame's title bar and its menu's Close reach the frame alike), a window of its own by the spontaneous
// close event the window system sends for its title bar's X or Alt+F4. The window's own close command,
// which the close box queues, has run when this returns.
inline void PressTheCloseBox(QWidget& window)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
        for (QAction* action : frame->systemMenu()->actions())
            if (action->shortcuts().contains(QKeySequence(QKeySequence::Close))) {
                action->trigger();
                break;
            }
    } else if (QWindow* handle = window.windowHandle()) {
        QCloseEvent close;
        QApplication::sendEvent(handle, &close);
    } else {
        ADD_FAILURE() << "the window has no close box: it was never shown";
    }
    QApplication::processEvents();
}
