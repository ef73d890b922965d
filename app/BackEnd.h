#pragma once
#include <memory>

#include "components/login/LoginSettings.h"

namespace db {
class Connection;
}

// The program's back-end: the hospital's SQL Server through ODBC when the login settings give a
// connection string, otherwise the embedded hospital in the settings' file (the demo hospital when
// they name none). Chosen here, so that no component or window depends on the embedded server.
namespace app {

// Opens the hospital server the settings name. Throws DbError when it cannot be opened.
std::unique_ptr<db::Connection> OpenHospital(const Quorix_User::LoginSettings& settings);

// Installs OpenHospital as the login component's way of opening the session's connection.
void InstallBackEnd();

}  // namespace app
