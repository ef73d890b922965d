#pragma once
#include <QList>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

namespace ui {

// A code looked up for a name belongs to that pick: once the user edits or erases the name (a key, a cut, a
// paste), the code no longer says who or what the name is, and is emptied. Text the program itself sets
// (a look-up writing both, a load) changes nothing. Either box may be the one typed in: where the code is
// typed and the name is looked up, the code is `name` here and the name is emptied.
void ClearCodeWhenNameEdited(QLineEdit* name, QLineEdit* code);
void ClearCodeWhenNameEdited(QLineEdit* name, std::function<void()> clearCode);

// A box the user types a code in, beside the name its look-up shows, on a window that saves the code: the
// user's edit of either empties the other (above), and the pair is the window's, by the caption the
// refusal names it by. The window's save asks CodesLookedUp before anything else.
void PairCodeWithName(QWidget& window, const QString& caption, QLineEdit& code, QLineEdit& name);
void PairCodeWithName(QWidget& window, const QString& caption, QLineEdit& code, QLabel& name);

// Whether every paired code of the window stands beside its name. The first that does not is refused in
// the window's words ("The code in <caption> was not looked up. Please press Enter in <caption> to look it
// up, or erase it."), its page of a tab widget shown and the focus given to it: false.
bool CodesLookedUp(QWidget& window);

// The code boxes paired on the window, in the order they were paired (for the test over the windows).
QList<QLineEdit*> PairedCodes(QWidget& window);

}  // namespace ui
