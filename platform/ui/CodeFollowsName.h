#pragma once
#include <functional>

class QLineEdit;

// A name box beside the code a look-up found for it (a hidden code box, a grid's code column): once the
// user edits or erases the name, the code no longer belongs to what the box shows, so it is emptied. Only
// the user's own typing counts (QLineEdit::textEdited): a look-up that sets the name keeps its code. A save
// that then finds a name without its code looks it up again or refuses, naming the box.
namespace ui {

// Editing the name empties the code box.
void ClearCodeWhenNameEdited(QLineEdit* name, QLineEdit* code);
// Editing the name runs clearCode, for a code kept elsewhere than in a box of its own.
void ClearCodeWhenNameEdited(QLineEdit* name, std::function<void()> clearCode);

}  // namespace ui
