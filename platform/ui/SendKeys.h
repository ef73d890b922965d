#pragma once
#include <QString>

// Keystrokes sent to the box that has the focus. The Enter-to-next-field convention rests on it: a box's
// key-press handler, on Enter, sends "{TAB}" and drops the Enter, so the focus moves to the next field.
namespace modGlobals {

// Sends the keys, written as "{TAB}", "{ENTER}" or "~", "{ESC}", "{BACKSPACE}", "{DEL}", "{HOME}", "{END}",
// "{UP}", "{DOWN}", "{LEFT}", "{RIGHT}", "{F1}".."{F12}" or plain characters, with "+", "^" and "%" for
// Shift, Ctrl and Alt on the next key, to the widget that has the focus now. They are queued and handled
// after the current handler returns; with wait they are handled before this returns. Throws
// std::invalid_argument for a key name it does not know.
void SendKeysToActiveWindow(const QString& keys, bool wait = false);

}  // namespace modGlobals
