#include "er_record/discharge/StationDischarge.h"

#include <QLocale>

#include "components/personfinder/AdmissionRecord.h"
#include "er_record/discharge/DischargeData.h"
#include "platform/db/Connection.h"

namespace er_record {

QString ResultCode(int option) { return option >= 0 && option < 5 ? QString::number(option + 1) : QString(); }
QString DispositionCode(int option) { return option >= 0 && option < 6 ? QString::number(option + 1) : QString(); }

bool Check_Dcr(const QDate& discharge, const QDateTime& admission, const QDateTime& serverNow)
{
    return discharge.isValid() && discharge >= admission.date() && discharge <= serverNow.date();
}

QString DischargeDateTimeText(const QDateTime& when)
{
    return QLocale::c().toString(when, QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
}

QString RefusalText(StationRefusal refusal)
{
    switch (refusal) {
    case StationRefusal::NoOrder:
        return QStringLiteral("You are not allowed to discharge this patient. Please process/send first the Discharge Order to Billing Dept.");
    case StationRefusal::NotProcessed:
        return QStringLiteral("You are not allowed to discharge this patient. Wait for the Billing to print the Processing Sheet.");
    case StationRefusal::InvalidDate: return QStringLiteral("Invalid discharge date.");
    case StationRefusal::PendingRequests: return QStringLiteral("Patient has pending request(s)! Can't discharge this patient.");
    case StationRefusal::NoDisposition: return QStringLiteral("Please select disposition and result.");
    case StationRefusal::None: break;
    }
    return {};
}

namespace {

// The checks that ask the server, before the question and again inside the transaction.
StationRefusal CheckOrderAndRequests(db::Connection& conn, const QString& idNum, const StationDischargeValues* dates)
{
    const std::optional<QString> status = data::DischargeOrderStatus(conn, idNum);
    if (!status)
        return StationRefusal::NoOrder;
    // A status never set is not a printed processing sheet either.
    if (*status != QLatin1String("P"))
        return StationRefusal::NotProcessed;
    if (dates && !Check_Dcr(dates->discharge.date(), dates->admission, dates->serverNow))
        return StationRefusal::InvalidDate;
    if (data::HasPendingStationRequests(conn, idNum))
        return StationRefusal::PendingRequests;
    return StationRefusal::None;
}

}  // namespace

StationRefusal CheckStationDischarge(db::Connection& conn, const StationDischargeValues& values)
{
    const StationRefusal refusal = CheckOrderAndRequests(conn, values.idNum, &values);
    if (refusal != StationRefusal::None)
        return refusal;
    // Empty codes would discharge the patient with no result and no disposition on record.
    if (values.result.isEmpty() || values.disposition.isEmpty())
        return StationRefusal::NoDisposition;
    return StationRefusal::None;
}

StationDischargeOutcome DischargeAdmission(db::Connection& conn, PersonFinder::AdmissionRecord& admission,
                                           const StationDischargeValues& values)
{
    db::Transaction transaction(conn);
    StationDischargeOutcome outcome;
    outcome.refusal = CheckOrderAndRequests(conn, values.idNum, nullptr);
    if (outcome.refusal != StationRefusal::None)
        return outcome;
    QString when = DischargeDateTimeText(values.discharge);
    outcome.discharged = admission.DischargePatient(values.idNum, when, values.result, values.disposition, values.user, values.room,
                                                    values.doctor);
    if (!outcome.discharged) {
        outcome.reason = admission.DischargeRefusal;
        return outcome;
    }
    transaction.Commit();
    return outcome;
}

}  // namespace er_record
