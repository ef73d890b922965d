#pragma once
#include <QString>

#include "components/Component.h"

namespace db {
class Connection;
}

// Persons, admissions and ER visits (LoadedAdmission). Only the start-up link is here yet.
namespace PersonFinder {

class clsPatientSearch : public components::Component {
public:
    static constexpr const char* ProgId = "PersonFinder.clsPatientSearch";
    clsPatientSearch() : Component(QString::fromLatin1(ProgId)) {}

    // The first link of the start-up chain: the session's connection, and the hospital's MTS server
    // setting, which the component may read or rewrite.
    virtual bool InitConnection(db::Connection* connection, QString& mtsServerName)
    {
        connection_ = connection;
        return connection_ != nullptr;
    }

protected:
    db::Connection* connection_ = nullptr;
};

}  // namespace PersonFinder
