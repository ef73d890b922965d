#include "platform/server/procedures/ChargePrintLines.h"

#include "platform/server/procedures/WorkstationColumn.h"

namespace server {

void AddChargePrintLine(db::Connection& conn, const db::ColumnValues& line)
{
    static const QString buffer = QStringLiteral("PATIENT_DATA..tbERChargePrint");
    db::ColumnValues values;
    if (WorkstationColumn(conn, buffer).Kept())
        values.append({QStringLiteral("Workstation"), db::WorkstationName()});
    values += line;
    if (db::KeptValues(conn, buffer, values).isEmpty())
        conn.Execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(buffer));
    else
        db::InsertKept(conn, buffer, values);
}

}  // namespace server
