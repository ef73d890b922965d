#pragma once
#include "components/Component.h"

// The laboratory result viewer; start-up only creates it.
namespace ResultBrowser {

class Labresultviewer : public components::Component {
public:
    static constexpr const char* ProgId = "ResultBrowser.Labresultviewer";
    Labresultviewer() : Component(QString::fromLatin1(ProgId)) {}
};

}  // namespace ResultBrowser
