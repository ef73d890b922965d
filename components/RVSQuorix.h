#pragma once
#include "components/Component.h"

// The RVS code look-up. Only the start-up link is here yet.
namespace RVSQuorix {

class RVS : public components::ConnectedComponent {
public:
    static constexpr const char* ProgId = "RVSQuorix.RVS";
    RVS() : ConnectedComponent(QString::fromLatin1(ProgId)) {}

    virtual bool InitConnection(const QString& connectionString) { return Connect(connectionString); }
};

}  // namespace RVSQuorix
