#include "bedside/dialogs/HeightWeightSave.h"

#include "bedside/BedsideData.h"
#include "bedside/SaveRefused.h"
#include "platform/db/Connection.h"
#include "session/shared/database/LoadedRecord.h"
#include "session/shared/database/VisitGuard.h"

namespace bedside {

QString HeightWeightLogRemarks(const HeightWeightValues& v)
{
    return QStringLiteral("OLDH:") + v.oldHeight + QStringLiteral(" OLDW:") + v.oldWeight + QStringLiteral(" NEWH:") + v.height +
           QStringLiteral(" NEWW:") + v.weight;
}

void SaveHeightWeight(db::Connection& conn, const HeightWeightValues& v)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(v.idNum));
    // A stay without its history row has neither yet; the server's procedure makes the row.
    const modGlobals::LoadedRows shown = modGlobals::LoadedRows::Shown(
        data::HistoryTableOf(v.idNum), QStringLiteral("IDNum = ?"), {v.idNum.trimmed()},
        {{QStringLiteral("Height"), v.oldHeight}, {QStringLiteral("Weight"), v.oldWeight}});
    if (!modGlobals::StillAsLoaded(conn, {{shown}}))
        throw SaveRefused(ChangedElsewhere(QStringLiteral("height and weight")));
    data::SaveHeightWeight(conn, v.idNum, v.height, v.weight);
    data::SaveStationLog(conn, v.idNum, HeightWeightLogRemarks(v), v.user, v.station);
    transaction.Commit();
}

}  // namespace bedside
