#pragma once
#include <QStringView>

namespace db {

// Most texts the database layer handles (codes, names, dates) are short and plain ASCII: copied byte for
// byte into the caller's buffer, they need no UTF-8 text made in memory of its own. The text's length when
// it is ASCII and fits the capacity, -1 otherwise (the caller then makes the UTF-8 text).
inline qsizetype NarrowAscii(QStringView text, char* out, qsizetype capacity)
{
    if (text.size() > capacity)
        return -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80)
            return -1;
        out[i] = char(c);
    }
    return text.size();
}

}  // namespace db
