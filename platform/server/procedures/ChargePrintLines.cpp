#include "platform/server/procedures/ChargePrintLines.h"

#include <algorithm>

#include "platform/server/procedures/WorkstationColumn.h"

namespace server {

void AddChargePrintLine(db::Connection& conn, const db::ColumnValues& line)
{
    static const QString buffer = QStringLiteral("PATIENT_DATA..tbERChargePrint");
    db::ColumnValues values;
    if (WorkstationColumn(conn, buffer).Kept())
        values.append({QStringLiteral("Workstation"), db::WorkstationName()});
    values += line;
    const bool keepsAny =
        std::any_of(values.cbegin(), values.cend(), [&](const auto& value) { return db::KeepsColumn(conn, buffer, value.first); });
    if (keepsAny)
        db::InsertKept(conn, buffer, values);
    else
        conn.Execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(buffer));
}

}  // namespace server
