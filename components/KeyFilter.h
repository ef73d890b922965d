#pragma once
#include <QtGlobal>

#include "components/Component.h"

// The family's key filter: text boxes' key-press handlers pass each typed character's code through it.
namespace KeyFilter {

class KeyPress : public components::Component {
public:
    static constexpr const char* ProgId = "KeyFilter.KeyPress";
    KeyPress() : Component(QString::fromLatin1(ProgId)) {}

    // The key code in upper case (letters, Ñ and the other accented letters included); every other code
    // comes back unchanged. The code is changed in place too, so either form of the call works:
    // keyAscii = KeyPressFilter->AllUppers(keyAscii).
    virtual qint16 AllUppers(qint16& keyAscii);
    // True for a digit key "0" to "9".
    virtual bool IsNumber(qint16 keyAscii) const;
};

}  // namespace KeyFilter
