#include "nursing/shared/ShiftList.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace nursing {

QStringList ReadActiveShifts()
{
    QStringList shifts;
    for (db::Recordset rs = session::Db().Open(QStringLiteral("SELECT distinct Shift FROM STATION..tbNurseShifts WHERE Status = ?"),
                                               {QStringLiteral("1")});
         !rs.Eof(); rs.MoveNext())
        shifts.append(rs.Text(QStringLiteral("Shift")));
    return shifts;
}

}  // namespace nursing
