#include "bedside/dialogs/PrecautionsSave.h"

#include "bedside/BedsideData.h"
#include "bedside/SaveRefused.h"
#include "platform/db/Connection.h"
#include "session/shared/database/StationLog.h"

namespace bedside {

void SavePrecautions(db::Connection& conn, const PrecautionsValues& v)
{
    db::Transaction transaction(conn);
    const std::optional<QString> stored = data::StoredPrecautions(conn, v.idNum);
    if (!stored)
        throw SaveRefused(QStringLiteral("This patient has no clinical history record to keep the precautions in. Nothing was saved."));
    if (*stored != v.loaded)
        throw SaveRefused(ChangedElsewhere(QStringLiteral("precautions")));
    data::UpdatePrecautions(conn, v.idNum, v.text);
    modGlobals::WriteStationLogRow(conn, v.idNum, QStringLiteral("UPDATE PRECAUTIONS: ") + v.text, v.user, v.station);
    transaction.Commit();
}

QList<modGlobals::SavedBox> PrecautionsBoxes(const QString& idNum, const QString& text)
{
    return {{QStringLiteral("Precaution details"), data::HistoryTableOf(idNum), QStringLiteral("Precautions"), text}};
}

}  // namespace bedside
