#include "platform/ui/EscapeKey.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

// Watches the window itself: a key event reaches it only when the control that had the focus did not take
// it; a close event is spontaneous only when it comes from the window's own close box (title bar, Alt+F4).
class EscapeRule : public QObject {
public:
    explicit EscapeRule(QWidget& window) : QObject(&window), window_(window)
    {
        setObjectName(QStringLiteral("EscapeRule"));
        window.installEventFilter(this);
    }

    std::function<void()> action;
    std::function<void()> closeCommand;
    std::function<bool()> exitQuestion;
    std::function<void()> exitClose;

    bool RunCloseCommandLater()
    {
        if (!closeCommand)
            return false;
        // Once the close box's event is over: inside it the window cannot be closed again.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (closeCommand)
                    closeCommand();
            },
            Qt::QueuedConnection);
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_)
            return false;
        if (event->type() == QEvent::Close && event->spontaneous() && RunCloseCommandLater()) {
            event->ignore();
            return true;
        }
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        if (action)
            action();
        return true;
    }

private:
    QWidget& window_;
};

EscapeRule* FoundRule(QWidget& window)
{
    return window.findChild<EscapeRule*>(QStringLiteral("EscapeRule"), Qt::FindDirectChildrenOnly);
}

EscapeRule& RuleOf(QWidget& window)
{
    if (EscapeRule* rule = FoundRule(window))
        return *rule;
    return *new EscapeRule(window);
}

std::function<void()> Press(QWidget& window, QAbstractButton& button)
{
    return [target = QPointer<QAbstractButton>(&button), &window] {
        if (target && target->isVisibleTo(&window) && target->isEnabled())
            target->click();
    };
}

}  // namespace

void OnEscape(QWidget& window, std::function<void()> action)
{
    RuleOf(window).action = std::move(action);
}

void OnEscape(QWidget& window, QAbstractButton& button)
{
    OnEscape(window, Press(window, button));
    OnCloseBox(window, button);
}

void GuardEscape(QWidget& window)
{
    // Only a dialog closes itself on Esc; other windows see to their own keys.
    if (qobject_cast<QDialog*>(&window))
        RuleOf(window);
}

void OnCloseBox(QWidget& window, std::function<void()> command)
{
    RuleOf(window).closeCommand = std::move(command);
}

void OnCloseBox(QWidget& window, QAbstractButton& button)
{
    OnCloseBox(window, Press(window, button));
}

bool CloseBoxPressed(QWidget& window)
{
    EscapeRule* rule = FoundRule(window);
    return rule && rule->RunCloseCommandLater();
}

void OnExitQuestion(QWidget& window, std::function<bool()> ask, std::function<void()> close)
{
    EscapeRule& rule = RuleOf(window);
    rule.exitQuestion = std::move(ask);
    rule.exitClose = std::move(close);
}

bool ExitAgreed(const QList<QWidget*>& windows)
{
    QList<QPointer<EscapeRule>> agreed;
    for (QWidget* window : windows) {
        EscapeRule* rule = window ? FoundRule(*window) : nullptr;
        if (!rule || !rule->exitQuestion)
            continue;
        if (!rule->exitQuestion())
            return false;
        agreed.append(rule);
    }
    for (const QPointer<EscapeRule>& rule : agreed)
        if (rule && rule->exitClose)
            rule->exitClose();
    return true;
}

}  // namespace ui
