#include "receivables/AdjustmentRemarksSave.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "receivables/ReceivablesData.h"
#include "session/shared/database/StationLog.h"

namespace receivables {

void SaveAdjustmentRemarks(db::Connection& conn, const AdjustmentRemarksInput& in)
{
    db::Transaction transaction(conn);
    // Remarks with nowhere to be kept would be logged and printed as if saved.
    if (data::WriteAdjustmentRemarks(conn, in.IDNo, in.remarks) == 0)
        throw db::DbError(QStringLiteral("The visit %1 has no ER record to keep the adjustment remarks in.").arg(in.IDNo.trimmed()));
    modGlobals::WriteStationLogRow(conn, in.IDNo, QStringLiteral("Print Adjustment Slip: Remarks - ") + in.remarks, in.user,
                                   QStringLiteral("ER"));
    transaction.Commit();
}

QList<modGlobals::SavedBox> AdjustmentRemarksBoxes(const QString& remarks)
{
    return {{QStringLiteral("Remarks"), QStringLiteral("PATIENT_DATA..tbERMaster"), QStringLiteral("AdjustmentRemarks"), remarks}};
}

}  // namespace receivables
