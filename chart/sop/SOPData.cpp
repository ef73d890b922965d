#include "chart/sop/SOPData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace chart::data {

db::Recordset LoadSOP(const QString& search)
{
    return session::Db().Call(QStringLiteral("station..sp_LoadSOP"), {search}).rows;
}

}  // namespace chart::data
