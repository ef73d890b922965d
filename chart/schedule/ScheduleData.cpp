#include "chart/schedule/ScheduleData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace chart::data {

void SaveRequestORSchedule(const modGlobals::VisitGuard& guard, const QStringList& values)
{
    db::Params params;
    for (const QString& value : values)
        params << value;
    db::Connection& conn = session::Db();
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, guard);
    conn.Call(QStringLiteral("SCHEDULE..sp_Save_RequestORSchedule"), params);
    transaction.Commit();
}

}  // namespace chart::data
