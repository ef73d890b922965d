#include "nursing/shared/StationLogRow.h"

#include "session/shared/StationLog.h"

namespace nursing {

void WriteLogRow(db::Connection& conn, const QString& idNum, const QString& remarks, const QString& user, const QString& station)
{
    modGlobals::WriteStationLogRow(conn, idNum, remarks, user, station);
}

}  // namespace nursing
