#pragma once
#include <QString>

// Every message box of the program goes through MsgBox, so tests can read and answer them.
namespace ui {

enum class Icon { None, Information, Question, Warning, Critical };
enum class Buttons { OkOnly, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
// The button pressed; Cancel is also what closing the box with Esc answers.
enum class Button { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
// Which of the box's buttons is the default (first, second or third).
enum class DefaultButton { First, Second, Third };

Button MsgBox(Icon icon, Buttons buttons, const QString& title, const QString& text,
              DefaultButton defaultButton = DefaultButton::First);

// A box with only OK, the most common kind.
inline void Notify(Icon icon, const QString& title, const QString& text)
{
    MsgBox(icon, Buttons::OkOnly, title, text);
}

// The box of a window or command that is not in this program yet, named by its caption.
inline void NotAvailableYet(const QString& caption)
{
    Notify(Icon::Information, QStringLiteral("Notification"), caption + QStringLiteral(" is not available yet."));
}

QString IconName(Icon icon);

}  // namespace ui
