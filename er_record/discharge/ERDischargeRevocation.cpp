#include "er_record/discharge/ERDischargeRevocation.h"

#include <QLocale>

#include "er_record/discharge/DischargeData.h"
#include "platform/db/Connection.h"

namespace er_record {

modGlobals::GuardWords NoRecordWords()
{
    return {ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("No records found.")};
}

modGlobals::GuardWords RevokedElsewhereWords()
{
    return {ui::Icon::Information, QStringLiteral("Notification"),
            QStringLiteral("This ER discharge record has already been revoked at another workstation.")};
}

modGlobals::GuardWords AlreadyAdmittedWords()
{
    return {ui::Icon::Information, QStringLiteral("Notification"),
            QStringLiteral("Patient is already admitted.\n\nPlease revoke patient admission first.")};
}

modGlobals::VisitGuard DischargeRevocationGuard(const DischargeRevocationValues& values)
{
    using modGlobals::VisitState;
    modGlobals::VisitGuard guard{values.idNum.trimmed(), {}};
    guard.Check(VisitState::ERRecordGone, NoRecordWords()).Check(VisitState::ERRecordNotDischarged, RevokedElsewhereWords());
    if (values.refuseAdmitted)
        guard.Check(VisitState::AdmittedFromVisit, AlreadyAdmittedWords());
    return guard;
}

void RevokeERDischarge(db::Connection& conn, const DischargeRevocationValues& values)
{
    db::Transaction transaction(conn);
    // Another workstation may have revoked it, or admitted the patient, since the look-up.
    modGlobals::GuardVisit(conn, DischargeRevocationGuard(values));
    data::RevokeDischarge(conn, values.hospNum, values.idNum);
    data::RecordProfileEvent(conn, values.hospNum, values.idNum, values.supervisor, QStringLiteral("Revoke Discharge"),
                             QLocale::c().toString(values.when, QStringLiteral("MM/dd/yyyy hh:mm:ss AP")));
    transaction.Commit();
}

}  // namespace er_record
