#pragma once
#include "components/Component.h"

// The charge slip pick list. Only the start-up link is here yet.
namespace SlipLister {

class clsChargeSlip : public components::ConnectedComponent {
public:
    static constexpr const char* ProgId = "SlipLister.clsChargeSlip";
    clsChargeSlip() : ConnectedComponent(QString::fromLatin1(ProgId)) {}

    virtual bool InitConnection(const QString& connectionString) { return Connect(connectionString); }
};

}  // namespace SlipLister
