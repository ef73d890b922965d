#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "components/login/AccessCodeCipher.h"
#include "components/Component.h"
#include "components/login/LoginSettings.h"
#include "components/classes/QuorixClasses.h"

class QWidget;
namespace db {
class Connection;
class Recordset;
}

// The family's login component: it opens the session's one connection, signs the user in for a
// department and knows the user for the rest of the session.
namespace Quorix_User {

// Opens the hospital server the settings name. The program chooses its back-end (the hospital's SQL
// Server or the embedded hospital) at start-up and installs it here; the component itself knows none.
// Throws DbError when the server cannot be opened.
using ConnectionOpener = std::function<std::unique_ptr<db::Connection>(const LoginSettings&)>;
void SetConnectionOpener(ConnectionOpener opener);

class clsCurrentuser : public components::Component {
public:
    static constexpr const char* ProgId = "Quorix_User.clsCurrentuser";

    // Settings from LoginSettings.ini in the program folder.
    clsCurrentuser();
    explicit clsCurrentuser(LoginSettings settings);
    ~clsCurrentuser() override;

    // Set before ShowMain: the department the user must belong to, and the window the log-in sits over.
    QString PasswordDeptCode;
    QWidget* hwndParentForm = nullptr;
    SharedClasses QUORIXClasses;

    // Opens the hospital server named by the settings, then the modal log-in window. A connection that
    // cannot be opened is reported in a box; afterwards Connected() tells whether someone signed in.
    void ShowMain();
    bool Connected() const { return connected_; }

    // The session's connection; throws DbError while there is none.
    db::Connection& SQLConnection() const;
    // What the other components are handed to connect with: the ODBC connection string, or
    // "Embedded=<file>" for the embedded hospital. It may hold the database password: never log it.
    QString ConnectionString() const;

    const QString& EmployeeCode() const { return employeeCode_; }
    const QString& EmployeeName() const { return employeeName_; }  // last, ", ", first, " ", middle
    const QString& Initial() const { return initial_; }
    const QString& Station() const { return station_; }  // "ALL" for a user of every station
    // The report log-on: server, database, database user and password.
    const QString& ServerName() const { return serverName_; }
    const QString& Database() const { return database_; }
    const QString& UserID() const { return userId_; }
    const QString& ServerPassword() const { return serverPassword_; }

    // The signed-in user types the access code again; true when it is theirs.
    bool CheckUserSettings();

    // The cipher key and seed the settings give, which the sign-in windows encipher access codes with.
    const components::AccessCodeKey& AccessCodeCipherKey() const { return settings_.accessCode; }
    const LoginSettings& Settings() const { return settings_; }

    // The steps of the log-in, for the log-in window and for callers that already hold a connection.
    // Opens the server the settings name through the installed opener; throws DbError, also when the
    // program installed none or the settings file could not be read.
    void OpenConnection();
    // Uses a connection opened elsewhere, which must outlive this component.
    void UseConnection(db::Connection& connection);
    // Checks the user ID and access code with the server for PasswordDeptCode; on success the user is
    // the session's and Connected() is true. Throws DbError when the server cannot be asked.
    bool SignIn(const QString& userId, const QString& accessCode);
    // The same check without signing anyone in.
    bool CheckAccessCode(const QString& userId, const QString& accessCode) const;
    // The user ID as the server keeps it ("N0042" for a typed " n0042"), for rows that record who acted;
    // the typed ID, trimmed, when the server keeps no such user.
    QString StoredUserId(const QString& userId) const;

private:
    struct Names;
    bool Check(const QString& userId, const QString& accessCode, Names* names) const;
    db::Recordset Account(const QString& userId) const;
    void DropConnection();

    LoginSettings settings_;
    std::unique_ptr<db::Connection> ownedConnection_;
    db::Connection* connection_ = nullptr;
    bool connected_ = false;
    QString employeeCode_, employeeName_, initial_, station_;
    QString serverName_, database_, userId_, serverPassword_;
};

}  // namespace Quorix_User
