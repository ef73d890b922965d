#include "er_record/discharge/ERDischargeRevocation.h"

#include <QLocale>

#include "er_record/discharge/DischargeData.h"
#include "platform/db/Connection.h"

namespace er_record {

RevocationOutcome RevokeERDischarge(db::Connection& conn, const DischargeRevocationValues& values)
{
    db::Transaction transaction(conn);
    // Another workstation may have revoked it, or admitted the patient, since the look-up.
    if (!data::IsERVisitDischarged(conn, values.idNum))
        return data::ERVisitExists(conn, values.idNum) ? RevocationOutcome::RevokedElsewhere : RevocationOutcome::NotDischarged;
    if (values.refuseAdmitted && data::IsAdmittedFromVisit(conn, values.idNum, values.hospNum))
        return RevocationOutcome::Admitted;
    data::RevokeDischarge(conn, values.hospNum, values.idNum);
    data::RecordProfileEvent(conn, values.hospNum, values.idNum, values.supervisor, QStringLiteral("Revoke Discharge"),
                             QLocale::c().toString(values.when, QStringLiteral("MM/dd/yyyy hh:mm:ss AP")));
    transaction.Commit();
    return RevocationOutcome::Revoked;
}

}  // namespace er_record
