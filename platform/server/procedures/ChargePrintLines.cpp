#include "platform/server/procedures/ChargePrintLines.h"

#include "platform/db/ServerClock.h"

namespace server {

void AddChargePrintLine(db::Connection& conn, const db::ColumnValues& line)
{
    static const QString buffer = QStringLiteral("PATIENT_DATA..tbERChargePrint");
    // The workstation is one of the columns a hospital's buffer may lack, as the line's own are.
    db::ColumnValues values{{QStringLiteral("Workstation"), db::WorkstationName()}};
    values += line;
    if (db::KeptValues(conn, buffer, values).isEmpty())
        conn.Execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(buffer));
    else
        db::InsertKept(conn, buffer, values);
}

}  // namespace server
