#include "session/shared/database/ServerClockHelpers.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace modGlobals {

void RefreshServerDate()
{
    db::Recordset rs = session::Db().Open(QStringLiteral("select GETDATE() AS Tdate"));
    session::App().session.ServerNow = rs.Date(QStringLiteral("Tdate"));
}

}  // namespace modGlobals
