#pragma once
#include "components/Component.h"

// The family's key filter (upper-casing and digit tests of text boxes); start-up only creates it.
namespace KeyFilter {

class KeyPress : public components::Component {
public:
    static constexpr const char* ProgId = "KeyFilter.KeyPress";
    KeyPress() : Component(QString::fromLatin1(ProgId)) {}
};

}  // namespace KeyFilter
