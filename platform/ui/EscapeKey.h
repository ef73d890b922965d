#pragma once
#include <functional>

class QAbstractButton;
class QWidget;

// Esc in a window of its own. Qt closes a dialog on Esc at once: the question its Close asks is skipped,
// the answers its Close leaves are not left, and whatever was typed is thrown away. Here Esc that no control
// of the window took does only what the window gives it, and nothing where it gives nothing. Every path that
// shows a window (RunModal, ShowWindow, the MDI host) puts this rule on it.
namespace ui {

// Esc reaching the window runs the action (the window's Close, or what its key rules give Esc). Given as
// the window is made; a later call replaces it.
void OnEscape(QWidget& window, std::function<void()> action);
// Esc reaching the window presses the button (its Close, Cancel or Exit), as a click would, question and
// all; while the button is hidden or disabled Esc does nothing. The button is one of the window's own.
void OnEscape(QWidget& window, QAbstractButton& button);
// Puts the rule on a dialog about to be shown: one that gave Esc nothing gets Esc doing nothing. Other
// windows, which Qt does not close on Esc, are left to their own keys.
void GuardEscape(QWidget& window);

}  // namespace ui
