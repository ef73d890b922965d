#pragma once
#include <QString>

#include "components/Component.h"

// The relative-value-scale code look-up: List shows its pick list, after which the choice is read from
// RVSCode, RVSDescription and RVSPoints. Its catalogue and pick window come with the operating room.
namespace RVSQuorix {

class RVS : public components::ConnectedComponent {
public:
    static constexpr const char* ProgId = "RVSQuorix.RVS";
    RVS() : ConnectedComponent(QString::fromLatin1(ProgId)) {}

    virtual bool InitConnection(const QString& connectionString) { return Connect(connectionString); }
    // Shows the pick list; nothing is picked until the list exists.
    virtual void List() {}

    QString RVSCode;
    QString RVSDescription;
    double RVSPoints = 0;
};

}  // namespace RVSQuorix
