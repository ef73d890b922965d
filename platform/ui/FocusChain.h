#pragma once

class QWidget;

// Moving on to the next field, as Tab does, without sending a keystroke anywhere: the focus goes to
// the next widget of the window's focus chain that takes focus by Tab, is enabled and is shown within
// the window. Entry windows call it when Enter is to act as Tab.
namespace ui {

// Answers false (and leaves the focus) when no other widget of the window can take it.
bool MoveToNextField(QWidget& from);

}  // namespace ui
