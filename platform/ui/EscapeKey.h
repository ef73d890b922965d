#pragma once
#include <QList>
#include <functional>

class QString;

class QAbstractButton;
class QWidget;

// Esc and the close box in a window of its own. Qt closes a dialog on Esc at once, and any window on its
// close box (the title bar's X, Alt+F4, the main window's area's close of a child): the question its Close
// asks is skipped, the answers its Close leaves are not left, and whatever was typed is thrown away. Here Esc
// that no control of the window took does only what the window gives it, and nothing where it gives nothing;
// the close box of a window that has a close command runs that command, question and all. Every path that
// shows a window (RunModal, ShowWindow, the MDI host) puts the Esc rule on it.
namespace ui {

// Esc reaching the window runs the action (the window's Close, or what its key rules give Esc). Given as
// the window is made; a later call replaces it.
void OnEscape(QWidget& window, std::function<void()> action);
// Esc reaching the window presses the button (its Close, Cancel or Exit), as a click would, question and
// all; while the button is hidden or disabled Esc does nothing. The button is one of the window's own.
// The window's close box presses it too (OnCloseBox).
void OnEscape(QWidget& window, QAbstractButton& button);
// Puts the rule on a dialog about to be shown: one that gave Esc nothing gets Esc doing nothing. Other
// windows, which Qt does not close on Esc, are left to their own keys.
void GuardEscape(QWidget& window);

// The window's close box runs the command (the window's own Close, Cancel or Exit) in place of closing it:
// the command asks what it asks and closes the window, or leaves it open. It runs once the close box's event
// is over, so the command may close the window as its button does. The program's own closes (close() called
// by the program, a closed visit's windows, the program's Exit) are not the close box and close as before.
void OnCloseBox(QWidget& window, std::function<void()> command);
// The close box presses the button, as a click would; while it is hidden or disabled the window stays.
void OnCloseBox(QWidget& window, QAbstractButton& button);
// For whoever draws a window's close box (the main window's area draws its children's): the user pressed
// it. True when the window has a close command, which is then run: the close box leaves the window to it.
bool CloseBoxPressed(QWidget& window);

// A window whose Close asks nothing but which holds what the nurse types: while typed work would be lost its
// close box asks the question (in the window's own words, "Are you sure ...?") and closes only on Yes; with
// nothing typed it closes at once, as before. Typed work is what the window's own test says it is, or, given
// none, any box, tick or grid cell changed since the window was last shown (each such window closes after its save).
void AskBeforeDroppingTypedWork(QWidget& window, const QString& question, std::function<bool()> typed = {});
// True when the window holds typed work by its own test, or by the changed-since-shown one.
bool HoldsTypedWork(QWidget& window);

// A window whose close asks its question whatever closes it (its unload asks): the program's Exit asks it
// before it lets anything go, and goes on only when the window agrees; a window that agreed is then closed
// without the question again (close).
void OnExitQuestion(QWidget& window, std::function<bool()> ask, std::function<void()> close);
// Asks each window's exit question in turn, and each window that asks before typed work is dropped its
// question while it holds some, stopping at the first No (false: the program stays, every window as it
// was). When every one agrees, closes those that have an exit question and answers true.
bool ExitAgreed(const QList<QWidget*>& windows);

}  // namespace ui
