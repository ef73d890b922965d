#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/ui/Script.h"

namespace ui {

QString IconName(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QStringLiteral("Information");
    case Icon::Question: return QStringLiteral("Question");
    case Icon::Warning: return QStringLiteral("Warning");
    case Icon::Critical: return QStringLiteral("Critical");
    case Icon::None: break;
    }
    return QStringLiteral("None");
}

namespace {

QList<Button> ButtonsOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OkOnly: return {Button::Ok};
    case Buttons::OkCancel: return {Button::Ok, Button::Cancel};
    case Buttons::AbortRetryIgnore: return {Button::Abort, Button::Retry, Button::Ignore};
    case Buttons::YesNoCancel: return {Button::Yes, Button::No, Button::Cancel};
    case Buttons::YesNo: return {Button::Yes, Button::No};
    case Buttons::RetryCancel: return {Button::Retry, Button::Cancel};
    }
    return {Button::Ok};
}

QMessageBox::StandardButton StandardOf(Button button)
{
    switch (button) {
    case Button::Ok: return QMessageBox::Ok;
    case Button::Cancel: return QMessageBox::Cancel;
    case Button::Abort: return QMessageBox::Abort;
    case Button::Retry: return QMessageBox::Retry;
    case Button::Ignore: return QMessageBox::Ignore;
    case Button::Yes: return QMessageBox::Yes;
    case Button::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon QtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

Button MsgBox(Icon icon, Buttons buttons, const QString& title, const QString& text, DefaultButton defaultButton)
{
    if (Script* script = Script::Current())
        return script->HandleBox(icon, buttons, title, text);

    const QList<Button> choices = ButtonsOf(buttons);
    QMessageBox box(QtIcon(icon), title, text, QMessageBox::NoButton, QApplication::activeWindow());
    for (Button choice : choices)
        box.addButton(StandardOf(choice));
    const int defaultIndex = std::min(int(defaultButton), int(choices.size()) - 1);
    box.setDefaultButton(StandardOf(choices[defaultIndex]));
    const Button escape = choices.contains(Button::Cancel) ? Button::Cancel
                          : choices.size() == 1           ? choices[0]
                                                          : Button::No;
    if (choices.contains(escape))
        box.setEscapeButton(StandardOf(escape));
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (Button choice : choices)
        if (StandardOf(choice) == pressed)
            return choice;
    return escape;
}

}  // namespace ui
