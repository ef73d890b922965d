#pragma once
#include <QString>

#include "components/Component.h"

// The relative-value-scale code look-up: List shows its pick list "frmRVSList" over MEDICARE..tbMedRVS
// (code, description, units), after which the choice is read from RVSCode, RVSDescription and RVSPoints;
// a list closed without a choice empties the three. Errors of the server reach the caller as DbError.
namespace RVSQuorix {

class RVS : public components::ConnectedComponent {
public:
    static constexpr const char* ProgId = "RVSQuorix.RVS";
    RVS() : ConnectedComponent(QString::fromLatin1(ProgId)) {}

    virtual bool InitConnection(const QString& connectionString) { return Connect(connectionString); }
    virtual void List();

    QString RVSCode;
    QString RVSDescription;
    double RVSPoints = 0;
};

}  // namespace RVSQuorix
