#pragma once
#include <QString>
#include <functional>

class QWidget;

// Key filters for a box's key-press handler. A handler gets the typed character's code (13 for Enter,
// 8 for Backspace, otherwise the character's code point) and may change it in place: 0 drops the key,
// another code types that character instead.
namespace modGlobals {

// Control codes (below 32) pass; any other character is upper-cased and passes when it is a letter A to Z,
// a comma, a hyphen, the letter Ñ, a blank or a backquote (a name's stored apostrophe); every other
// character is dropped.
void FilterNameKey(int& keyAscii);

// Control codes (below 32) pass; any other character is upper-cased.
int UpperCaseKey(int keyAscii);

// Registration stores each apostrophe of a name as a backquote. A name typed into a search becomes what is
// stored, so that it is found as it was typed: the apostrophe key types a backquote, and a text that
// arrives otherwise (pasted, or handed to a search) has each apostrophe replaced.
int ApostropheAsBackquote(int keyAscii);
QString ApostrophesAsBackquotes(QString text);

// Only 0, Backspace and the digits pass; Enter, Tab and the decimal point are dropped too.
void FilterDigitKey(int& keyAscii);

// Runs the handler for every character typed into the box, before the box sees it (the box's KeyPress).
// Keys that type nothing (arrows, function keys) and Tab do not reach it.
void OnKeyPress(QWidget& box, std::function<void(int& keyAscii)> handler);

// The window sees every character typed into any of its controls before the control does (a form's key
// preview): the handler gets the control and the character's code and may change or drop it as above.
// It covers the controls the window holds when it is called.
void KeyPreview(QWidget& window, std::function<void(QWidget& control, int& keyAscii)> handler);

}  // namespace modGlobals
