#pragma once

// The key rules the operating room's boxes share.
namespace operating_room {

// The typed character upper-cased by the family's key filter (or by the plain rule while it is not made).
void UpperCaseTyped(int& keyAscii);

}  // namespace operating_room

class QWidget;
namespace operating_room {

// Text pasted or dropped into any text box of the window (single or multi-line, or an editable list)
// has its apostrophes turned into backquotes, as typed ones are.
void BackquotePastedApostrophes(QWidget& window);

}  // namespace operating_room
