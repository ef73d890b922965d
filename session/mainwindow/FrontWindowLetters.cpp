#include "session/mainwindow/FrontWindowLetters.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShortcutEvent>

#include "platform/ui/Mnemonics.h"

namespace session {

namespace {

const QMdiSubWindow* MdiFrameOf(const QWidget& widget)
{
    for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget())
        if (const auto* frame = qobject_cast<const QMdiSubWindow*>(up))
            return frame;
    return nullptr;
}

}  // namespace

FrontWindowLetters::FrontWindowLetters(QMenuBar& menuBar, QMdiArea& area, QObject* parent)
    : QObject(parent), menuBar_(menuBar), area_(area)
{
    qApp->installEventFilter(this);
}

FrontWindowLetters::~FrontWindowLetters()
{
    qApp->removeEventFilter(this);
}

bool FrontWindowLetters::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Shortcut || !watched->isWidgetType())
        return false;
    auto* shortcut = static_cast<QShortcutEvent*>(event);
    const QKeySequence key = shortcut->key();
    if (key.count() != 1 || key[0].keyboardModifiers() != Qt::AltModifier)
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    if (receiver->window() != menuBar_.window())
        return false;
    const QMdiSubWindow* frame = area_.activeSubWindow();
    QWidget* front = frame ? frame->widget() : nullptr;
    if (!front)
        return false;

    const QList<QWidget*> owners = ui::LetterOwners(*front, key);
    if (!owners.isEmpty()) {
        const bool ambiguous = owners.size() > 1;
        if (owners.contains(receiver)) {
            if (shortcut->isAmbiguous() == ambiguous)
                return false;
            // Qt counted the menu bar's letter or a window's behind: only the window's own count.
            QShortcutEvent own(key, shortcut->shortcutId(), ambiguous);
            QCoreApplication::sendEvent(receiver, &own);
            return true;
        }
        ui::AnswerLetter(*owners.first(), key, ambiguous);
        return true;
    }
    if (receiver == &menuBar_)
        return false;
    const QMdiSubWindow* behind = MdiFrameOf(*receiver);
    if (!behind || behind == frame)
        return false;
    // A window behind's letter, which the window in front does not use: the menu bar's, or nobody's.
    if (QAction* item = ui::MenuBarItem(menuBar_, key)) {
        if (item->menu())
            menuBar_.setActiveAction(item);
        else
            item->trigger();
    }
    return true;
}

}  // namespace session
