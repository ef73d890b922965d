#include "platform/ui/Script.h"

namespace ui {

namespace {
Script* current = nullptr;

// What an unscripted box answers after reporting the failure: the choice that changes least.
Button SafestAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OkOnly:
        return Button::Ok;
    case Buttons::YesNo:
        return Button::No;
    case Buttons::AbortRetryIgnore:
        return Button::Abort;
    default:
        return Button::Cancel;
    }
}
}  // namespace

Script::Script(FailureSink onUnscripted) : onUnscripted_(std::move(onUnscripted)), previous_(current)
{
    current = this;
}

Script::~Script()
{
    current = previous_;
}

Script* Script::Current()
{
    return current;
}

void Script::Answer(Button button)
{
    answers_.enqueue(button);
}

void Script::OnModal(const QString& windowName, ModalHandler handler)
{
    handlers_[windowName].enqueue(std::move(handler));
}

QStringList Script::PendingModals() const
{
    QStringList pending;
    for (auto it = handlers_.cbegin(); it != handlers_.cend(); ++it)
        for (int i = 0; i < it.value().size(); ++i)
            pending.append(it.key());
    return pending;
}

Button Script::HandleBox(Icon icon, Buttons buttons, const QString& title, const QString& text)
{
    Button answer;
    if (answers_.isEmpty()) {
        answer = SafestAnswer(buttons);
        if (onUnscripted_)
            onUnscripted_(QStringLiteral("Unscripted message box [%1] \"%2\": %3").arg(IconName(icon), title, text));
    } else {
        answer = answers_.dequeue();
    }
    boxes_.append({icon, buttons, title, text, answer});
    if (boxWatcher_)
        boxWatcher_(boxes_.last());
    return answer;
}

int Script::HandleModal(QDialog& window)
{
    const QString name = window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className())
                                                       : window.objectName();
    modals_.append(name);
    if (modalWatcher_)
        modalWatcher_(window);
    auto it = handlers_.find(name);
    if (it == handlers_.end() || it.value().isEmpty()) {
        if (onUnscripted_)
            onUnscripted_(QStringLiteral("Unscripted modal window %1 \"%2\"").arg(name, window.windowTitle()));
        window.setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    ModalHandler handler = it.value().dequeue();
    window.setResult(QDialog::Rejected);
    handler(window);
    return window.result();
}

}  // namespace ui
