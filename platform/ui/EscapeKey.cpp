#include "platform/ui/EscapeKey.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

// Watches the window itself: a key event reaches it only when the control that had the focus did not take it.
class EscapeRule : public QObject {
public:
    explicit EscapeRule(QWidget& window) : QObject(&window), window_(window)
    {
        setObjectName(QStringLiteral("EscapeRule"));
        window.installEventFilter(this);
    }

    std::function<void()> action;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_ || event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        if (action)
            action();
        return true;
    }

private:
    QWidget& window_;
};

EscapeRule& RuleOf(QWidget& window)
{
    if (auto* rule = window.findChild<EscapeRule*>(QStringLiteral("EscapeRule"), Qt::FindDirectChildrenOnly))
        return *rule;
    return *new EscapeRule(window);
}

}  // namespace

void OnEscape(QWidget& window, std::function<void()> action)
{
    RuleOf(window).action = std::move(action);
}

void OnEscape(QWidget& window, QAbstractButton& button)
{
    OnEscape(window, [target = QPointer<QAbstractButton>(&button), &window] {
        if (target && target->isVisibleTo(&window) && target->isEnabled())
            target->click();
    });
}

void GuardEscape(QWidget& window)
{
    // Only a dialog closes itself on Esc; other windows see to their own keys.
    if (qobject_cast<QDialog*>(&window))
        RuleOf(window);
}

}  // namespace ui
