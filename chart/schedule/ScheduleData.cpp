#include "chart/schedule/ScheduleData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace chart::data {

void SaveRequestORSchedule(const QStringList& values)
{
    db::Params params;
    for (const QString& value : values)
        params << value;
    session::Db().Call(QStringLiteral("SCHEDULE..sp_Save_RequestORSchedule"), params);
}

}  // namespace chart::data
