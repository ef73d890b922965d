#include "components/login/AnsiText.h"

namespace components::ansi {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; 0 marks the five codes it leaves unused.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

}  // namespace

int Code(QChar character)
{
    const char16_t unicode = character.unicode();
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == unicode)
            return 0x80 + i;
    if (unicode < 0x80 || (unicode >= 0xA0 && unicode <= 0xFF))
        return unicode;
    return '?';
}

bool InCodePage(QChar character)
{
    return character == u'?' || Code(character) != '?';
}

QChar Character(int code)
{
    if (code < 0 || code > 0xFF)
        return QChar::ReplacementCharacter;
    if (code >= 0x80 && code < 0xA0)
        return kHighControls[code - 0x80] ? QChar(kHighControls[code - 0x80]) : QChar(QChar::ReplacementCharacter);
    return QChar(char16_t(code));
}

QByteArray Encode(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar character : text)
        bytes.append(char(Code(character)));
    return bytes;
}

}  // namespace components::ansi
