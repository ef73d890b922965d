#include "bedside/dialogs/PrecautionsSave.h"

#include "bedside/BedsideData.h"
#include "bedside/SaveRefused.h"
#include "platform/db/Connection.h"
#include "session/shared/database/LoadedRecord.h"
#include "session/shared/database/VisitGuard.h"
#include "session/shared/database/StationLog.h"

namespace bedside {

void SavePrecautions(db::Connection& conn, const PrecautionsValues& v)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(v.idNum));
    const modGlobals::LoadedRows shown = modGlobals::LoadedRows::Shown(data::HistoryTableOf(v.idNum), QStringLiteral("IDNum = ?"),
                                                                       {v.idNum.trimmed()}, {{QStringLiteral("Precautions"), v.loaded}});
    if (!modGlobals::StillAsLoaded(conn, {{shown}}))
        throw SaveRefused(ChangedElsewhere(QStringLiteral("precautions")));
    if (data::UpdatePrecautions(conn, v.idNum, v.text) == 0)
        throw SaveRefused(QStringLiteral("This patient has no clinical history record to keep the precautions in. Nothing was saved."));
    modGlobals::WriteStationLogRow(conn, v.idNum, QStringLiteral("UPDATE PRECAUTIONS: ") + v.text, v.user, v.station);
    transaction.Commit();
}

QList<modGlobals::SavedBox> PrecautionsBoxes(const QString& idNum, const QString& text)
{
    return {{QStringLiteral("Precaution details"), data::HistoryTableOf(idNum), QStringLiteral("Precautions"), text}};
}

}  // namespace bedside
