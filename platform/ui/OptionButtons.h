#pragma once

class QAbstractButton;

// Option buttons as the system uses them: a group may have nothing chosen, and code may unchoose the
// chosen one. Qt's exclusive buttons refuse to be unchecked by code; these helpers lift that for the
// one change.
namespace ui {

// Unchooses the button, leaving its group with nothing chosen when it was the chosen one.
void Unchoose(QAbstractButton& option);
// Chooses or unchooses it.
void SetChosen(QAbstractButton& option, bool chosen);

}  // namespace ui
