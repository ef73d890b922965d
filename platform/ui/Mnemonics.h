#pragma once
#include <QKeySequence>
#include <QList>

class QAction;
class QMenuBar;
class QWidget;

// The letters a window's controls answer to (Alt and the underlined letter of a caption), and answering one
// as the control's own shortcut would.
namespace ui {

// The shown and enabled controls of the window whose caption's letter is the key: buttons, labels with a
// buddy, group boxes, tab bars.
QList<QWidget*> LetterOwners(QWidget& window, const QKeySequence& key);

// What the control does on its letter: a button is pressed; a label's buddy, a group box's first control
// or the tab take the focus. An ambiguous letter (used twice in the window) moves the focus only.
void AnswerLetter(QWidget& owner, const QKeySequence& key, bool ambiguous);

// The menu bar's shown and enabled item of that letter, or null.
QAction* MenuBarItem(const QMenuBar& bar, const QKeySequence& key);

}  // namespace ui
