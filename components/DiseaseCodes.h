#pragma once
#include "components/Component.h"

namespace db {
class Connection;
}

// The ICD-10 code check. Only what start-up sets is here yet.
namespace DiseaseCodes {

class ICDCodeSearch : public components::Component {
public:
    static constexpr const char* ProgId = "DiseaseCodes.ICDCodeSearch";
    ICDCodeSearch() : Component(QString::fromLatin1(ProgId)) {}

    db::Connection* ActiveConnection = nullptr;
};

}  // namespace DiseaseCodes
