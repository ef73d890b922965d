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
    const std::optional<data::HeightWeight> stored = data::StoredHeightWeight(conn, v.idNum);
    if (!stored)
        throw SaveRefused(QStringLiteral("This patient has no clinical history record to keep the height and weight in. Nothing was saved."));
    if (stored->height.trimmed() != v.oldHeight.trimmed() || stored->weight.trimmed() != v.oldWeight.trimmed())
        throw SaveRefused(ChangedElsewhere(QStringLiteral("height and weight")));
    data::SaveHeightWeight(conn, v.idNum, v.height, v.weight);
    data::SaveStationLog(conn, v.idNum, HeightWeightLogRemarks(v), v.user, v.station);
    transaction.Commit();
}

}  // namespace bedside
