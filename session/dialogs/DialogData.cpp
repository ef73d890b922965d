#include "session/dialogs/DialogData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace session::data {

db::Recordset CMRemarks(int category)
{
    return Db().Call(QStringLiteral("STATION..sp_Nurse_Get_CMRemarks"), {category}).rows;
}

}  // namespace session::data
