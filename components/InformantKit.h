#pragma once
#include "components/Component.h"

// The informant of a registration; start-up only creates it.
namespace InformantKit {

class Informant : public components::Component {
public:
    static constexpr const char* ProgId = "InformantKit.Informant";
    Informant() : Component(QString::fromLatin1(ProgId)) {}
};

}  // namespace InformantKit
