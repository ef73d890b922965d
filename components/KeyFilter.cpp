#include "components/KeyFilter.h"

#include <QChar>

namespace KeyFilter {

qint16 KeyPress::AllUppers(qint16& keyAscii)
{
    if (keyAscii > 0) {
        const QChar upper = QChar(char16_t(keyAscii)).toUpper();
        // A letter whose upper case lies outside the 16-bit range of a key code stays as typed.
        if (upper.unicode() <= 0x7FFF)
            keyAscii = qint16(upper.unicode());
    }
    return keyAscii;
}

bool KeyPress::IsNumber(qint16 keyAscii) const
{
    return keyAscii >= '0' && keyAscii <= '9';
}

}  // namespace KeyFilter
