#include "operating_room/record/OperationRecordReset.h"

#include "operating_room/OperatingRoomData.h"
#include "platform/db/Connection.h"
#include "session/shared/database/StationLog.h"

namespace operating_room {

ResetOutcome ResetOperationRecord(db::Connection& conn, const OperationReset& reset)
{
    db::Transaction transaction(conn);
    if (data::DeleteOperationRecord(conn, reset.operatingNum) == 0)
        return ResetOutcome::NotFound;
    modGlobals::WriteStationLogRow(conn, reset.idNum, QStringLiteral("RESET OR CHART: ") + reset.reason, reset.user,
                                   QStringLiteral("OR"));
    transaction.Commit();
    return ResetOutcome::Reset;
}

}  // namespace operating_room
