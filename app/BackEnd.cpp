#include "app/BackEnd.h"

#include "components/CurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/server/EmbeddedServer.h"

namespace app {

std::unique_ptr<db::Connection> OpenHospital(const Quorix_User::LoginSettings& settings)
{
    if (!settings.connectionString.isEmpty())
        return db::OpenOdbc(settings.connectionString);
    return server::Open(settings.EmbeddedPath(), settings.UsesDemoHospital());
}

void InstallBackEnd()
{
    Quorix_User::SetConnectionOpener(&OpenHospital);
}

}  // namespace app
