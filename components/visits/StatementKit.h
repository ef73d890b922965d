#pragma once
#include <QString>

#include "components/Component.h"

namespace db {
class Connection;
}

// The statement-of-account components of the sites that show the statement in a window of its own
// rather than as a report. The connection component is handed the session's connection, never a password;
// the statement component then shows the patient's bill from it.
namespace StatementKit {

class clsOpenConnection : public components::Component {
public:
    static constexpr const char* ProgId = "StatementKit.clsOpenConnection";
    clsOpenConnection() : Component(QString::fromLatin1(ProgId)) {}

    // True when the billing data can be read through the connection (the server and database name it for
    // the window's caption); the statement component reads through it afterwards.
    virtual bool EstablishedConnection(const QString& serverName, const QString& database, db::Connection* connection);
};

class clsSOA : public components::Component {
public:
    static constexpr const char* ProgId = "StatementKit.clsSOA";
    clsSOA() : Component(QString::fromLatin1(ProgId)) {}

    QString AdmissionNumber;
    QString HospitalNumber;
    QString UserID;
    QString UserName;

    // Shows the admission's statement of account in a window of its own, modeless.
    virtual void ShowSOA(const QString& admissionNumber);
};

}  // namespace StatementKit
