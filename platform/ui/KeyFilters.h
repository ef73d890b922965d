#pragma once
#include <functional>

class QWidget;

// Key filters for a box's key-press handler. A handler gets the typed character's code (13 for Enter,
// 8 for Backspace, otherwise the character's code point) and may change it in place: 0 drops the key,
// another code types that character instead.
namespace modGlobals {

// Control codes (below 32) pass; any other character is upper-cased and passes when it is a letter A to Z,
// a comma, a hyphen, the letter Ñ or a blank; every other character is dropped.
void FilterNameKey(int& keyAscii);

// Only 0, Backspace and the digits pass; Enter, Tab and the decimal point are dropped too.
void FilterDigitKey(int& keyAscii);

// Runs the handler for every character typed into the box, before the box sees it (the box's KeyPress).
// Keys that type nothing (arrows, function keys) and Tab do not reach it.
void OnKeyPress(QWidget& box, std::function<void(int& keyAscii)> handler);

}  // namespace modGlobals
