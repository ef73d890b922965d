#include "receivables/AdjustmentRemarksSave.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "receivables/ReceivablesData.h"
#include "session/shared/database/LoadedRecord.h"
#include "session/shared/database/StationLog.h"
#include "session/shared/database/VisitGuard.h"

namespace receivables {

AdjustmentRemarksRefused::AdjustmentRemarksRefused()
    : Refusal(QStringLiteral("This patient's adjustment remarks were changed at another workstation since you opened this window. "
                             "Nothing was saved or printed; what you typed is still in the window.\n\nClose the window and open it "
                             "again to see the other workstation's remarks."))
{
}

void SaveAdjustmentRemarks(db::Connection& conn, const AdjustmentRemarksInput& in)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(in.IDNo));
    if (!modGlobals::StillAsLoaded(conn, {{modGlobals::LoadedRows::Shown(QStringLiteral("PATIENT_DATA..tbERMaster"), QStringLiteral("IDNum = ?"),
                                                                         {in.IDNo}, {{QStringLiteral("AdjustmentRemarks"), in.loaded}})}}))
        throw AdjustmentRemarksRefused();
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
