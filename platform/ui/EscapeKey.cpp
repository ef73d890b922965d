#include "platform/ui/EscapeKey.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

#include "platform/ui/MsgBox.h"
#include "platform/ui/TypedSinceLoad.h"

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
    // A window that asks before typed work is dropped: its own test, or what it held when last shown or kept.
    bool watchesTypedWork = false;
    QString typedWorkQuestion;
    std::function<bool()> typedTest;
    QStringList kept;

    void Keep() { kept = HeldContents(window_); }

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
        // Once whatever fills the window as it shows has filled it: what it holds then is nobody's typing.
        if (event->type() == QEvent::Show && watchesTypedWork && !typedTest)
            QMetaObject::invokeMethod(this, [this] { Keep(); }, Qt::QueuedConnection);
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

void AskBeforeDroppingTypedWork(QWidget& window, const QString& question, std::function<bool()> typed)
{
    EscapeRule& rule = RuleOf(window);
    rule.watchesTypedWork = true;
    rule.typedWorkQuestion = question;
    rule.typedTest = std::move(typed);
    rule.Keep();
    rule.closeCommand = [target = QPointer<QWidget>(&window), question] {
        if (!target)
            return;
        if (HoldsTypedWork(*target) &&
            MsgBox(Icon::Question, Buttons::YesNo, QStringLiteral("Confirmation"), question) != Button::Yes)
            return;
        // Closed as the close box closed it before: the frame in the main window's area, the window itself
        // elsewhere (a close the program asks for, which the close box's rule lets through).
        if (!target)
            return;
        if (auto* frame = qobject_cast<QMdiSubWindow*>(target->parentWidget()))
            frame->close();
        else
            target->close();
    };
}

bool HoldsTypedWork(QWidget& window)
{
    EscapeRule* rule = FoundRule(window);
    if (!rule || !rule->watchesTypedWork)
        return false;
    if (rule->typedTest)
        return rule->typedTest();
    return HeldContents(window) != rule->kept;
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
        if (!rule)
            continue;
        if (rule->exitQuestion) {
            if (!rule->exitQuestion())
                return false;
            agreed.append(rule);
        } else if (rule->watchesTypedWork && HoldsTypedWork(*window) &&
                   MsgBox(Icon::Question, Buttons::YesNo, QStringLiteral("Confirmation"), rule->typedWorkQuestion) != Button::Yes) {
            return false;
        }
    }
    for (const QPointer<EscapeRule>& rule : agreed)
        if (rule && rule->exitClose)
            rule->exitClose();
    return true;
}

}  // namespace ui
