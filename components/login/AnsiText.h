#pragma once
#include <QByteArray>
#include <QChar>
#include <QString>

// Text in the workstations' ANSI code page (Windows-1252), as the hospital's files and ciphers know it.
namespace components::ansi {

// The character's code in the code page; a character the page lacks reads as '?' (63), as on Windows.
int Code(QChar character);
// Whether the code page has the character ('?' itself included).
bool InCodePage(QChar character);
// The character a code stands for; codes outside 0..255, and the five the page leaves unused, give U+FFFD.
QChar Character(int code);
QByteArray Encode(const QString& text);

}  // namespace components::ansi
