#pragma once
#include <QString>

#include "components/Component.h"

namespace db {
class Connection;
}

// The informant of a registration: the person who gave the visit's information, kept by the visit's
// admission number.
namespace InformantKit {

class Informant : public components::Component {
public:
    static constexpr const char* ProgId = "InformantKit.Informant";
    Informant() : Component(QString::fromLatin1(ProgId)) {}

    // Loads the informant of that admission number (trimmed) on the connection; a visit without one
    // leaves every member empty. A database error reaches the caller (DbError).
    virtual void LoadInformant(const QString& idNum, db::Connection& connection);

    QString InformantName;
    QString InformantAddress;
    QString InformantTelNumber;
    QString InformantRelationship;
};

}  // namespace InformantKit
