#pragma once
#include "components/Component.h"

// The issued medicines pick list. Only the start-up link is here yet.
namespace IssuedItems {

class clsIssuedMedicines : public components::ConnectedComponent {
public:
    static constexpr const char* ProgId = "IssuedItems.clsIssuedMedicines";
    clsIssuedMedicines() : ConnectedComponent(QString::fromLatin1(ProgId)) {}

    virtual bool InitConnection(const QString& connectionString) { return Connect(connectionString); }
};

}  // namespace IssuedItems
