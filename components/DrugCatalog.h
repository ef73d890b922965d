#pragma once
#include "components/Component.h"

// One drug or supply item with its stock. Only the start-up link is here yet.
namespace DrugCatalog {

class clsDrug : public components::ConnectedComponent {
public:
    static constexpr const char* ProgId = "DrugCatalog.clsDrug";
    clsDrug() : ConnectedComponent(QString::fromLatin1(ProgId)) {}

    virtual bool InitConnect(const QString& connectionString) { return Connect(connectionString); }
};

}  // namespace DrugCatalog
