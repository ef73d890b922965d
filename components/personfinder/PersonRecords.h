#pragma once
#include "components/Component.h"

// The patient record used by medicine requests. Only the start-up link is here yet.
namespace PersonRecords {

class Patient : public components::ConnectedComponent {
public:
    static constexpr const char* ProgId = "PersonRecords.Patient";
    Patient() : ConnectedComponent(QString::fromLatin1(ProgId)) {}

    virtual bool InitConnect(const QString& connectionString) { return Connect(connectionString); }
};

}  // namespace PersonRecords
