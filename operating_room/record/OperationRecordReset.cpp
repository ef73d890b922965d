#include "operating_room/record/OperationRecordReset.h"

#include "operating_room/OperatingRoomData.h"
#include "platform/db/Connection.h"
#include "session/shared/database/StationLog.h"

namespace operating_room {

namespace {
const QString kLogLineBefore = QStringLiteral("RESET OR CHART: ");
}

ResetOutcome ResetOperationRecord(db::Connection& conn, const OperationReset& reset)
{
    db::Transaction transaction(conn);
    if (data::DeleteOperationRecord(conn, reset.operatingNum) == 0)
        return ResetOutcome::NotFound;
    modGlobals::WriteStationLogRow(conn, reset.idNum, kLogLineBefore + reset.reason, reset.user, QStringLiteral("OR"));
    transaction.Commit();
    return ResetOutcome::Reset;
}

QList<modGlobals::SavedBox> ResetReasonBoxes(const QString& reason)
{
    return {{QStringLiteral("Reason"), QStringLiteral("STATION..tbStationLogs"), QStringLiteral("Remarks"), reason, kLogLineBefore.size()}};
}

}  // namespace operating_room
