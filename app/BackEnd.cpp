#include "app/BackEnd.h"

#include "components/login/CurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/server/EmbeddedServer.h"

namespace app {

std::unique_ptr<db::Connection> OpenHospital(const Quorix_User::LoginSettings& settings)
{
    if (!settings.connectionString.isEmpty())
        return db::OpenOdbc(settings.connectionString);
    // A configured file that is missing is made only for the demo or when the settings ask for it: an
    // unmounted share must not become an empty hospital.
    const bool demo = settings.UsesDemoHospital();
    return server::Open(settings.EmbeddedPath(), demo,
                        demo || settings.createEmbeddedFile ? server::IfMissing::Create : server::IfMissing::Refuse);
}

void InstallBackEnd()
{
    Quorix_User::SetConnectionOpener(&OpenHospital);
}

}  // namespace app
