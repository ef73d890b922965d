#pragma once
#include <functional>

class QLineEdit;

namespace ui {

// A code looked up for a name belongs to that pick: once the user edits or erases the name (a key, a cut, a
// paste), the code no longer says who or what the name is, and is emptied. Text the program itself sets
// (a look-up writing both, a load) changes nothing. Either box may be the one typed in: where the code is
// typed and the name is looked up, the code is `name` here and the name is emptied.
void ClearCodeWhenNameEdited(QLineEdit* name, QLineEdit* code);
void ClearCodeWhenNameEdited(QLineEdit* name, std::function<void()> clearCode);

}  // namespace ui
