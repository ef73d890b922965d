#pragma once
#include "components/Component.h"

// The histopathology request form; start-up creates it only when the cytology button is on.
namespace TissueOrders {

class clsHistopathRequest : public components::Component {
public:
    static constexpr const char* ProgId = "TissueOrders.clsHistopathRequest";
    clsHistopathRequest() : Component(QString::fromLatin1(ProgId)) {}
};

}  // namespace TissueOrders
