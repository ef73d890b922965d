#include "bedside/dialogs/HeightWeightSave.h"

#include "bedside/BedsideData.h"
#include "bedside/SaveRefused.h"
#include "platform/db/Connection.h"

namespace bedside {

QString HeightWeightLogRemarks(const HeightWeightValues& v)
{
    return QStringLiteral("OLDH:") + v.oldHeight + QStringLiteral(" OLDW:") + v.oldWeight + QStringLiteral(" NEWH:") + v.height +
           QStringLiteral(" NEWW:") + v.weight;
}

void SaveHeightWeight(db::Connection& conn, const HeightWeightValues& v)
{
    db::Transaction transaction(conn);
    // A stay without its history row has neither yet; the server's procedure makes the row.
    const data::HeightWeight stored = data::StoredHeightWeight(conn, v.idNum).value_or(data::HeightWeight{});
    if (stored.height.trimmed() != v.oldHeight.trimmed() || stored.weight.trimmed() != v.oldWeight.trimmed())
        throw SaveRefused(ChangedElsewhere(QStringLiteral("height and weight")));
    data::SaveHeightWeight(conn, v.idNum, v.height, v.weight);
    data::SaveStationLog(conn, v.idNum, HeightWeightLogRemarks(v), v.user, v.station);
    transaction.Commit();
}

}  // namespace bedside
