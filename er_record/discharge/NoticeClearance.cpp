#include "er_record/discharge/NoticeClearance.h"

#include "er_record/discharge/DischargeData.h"
#include "platform/db/Connection.h"

namespace er_record {

const QString kAlreadyCleared = QStringLiteral("Patient was already cleared for discharge.");

ClearanceOutcome ClearPatientForDischarge(db::Connection& conn, const NoticeClearanceValues& values)
{
    db::Transaction transaction(conn);
    switch (data::DischargeNoticeState(conn, values.idNum)) {
    case data::NoticeState::None: return ClearanceOutcome::NoNotice;
    case data::NoticeState::Cleared: return ClearanceOutcome::AlreadyCleared;
    case data::NoticeState::Open: break;
    }
    QString remarks = values.remarks;
    remarks.replace(u'\'', u'`');
    data::ClearPatientForDischarge(conn, values.idNum, values.user, remarks);
    transaction.Commit();
    return ClearanceOutcome::Cleared;
}

QList<modGlobals::SavedBox> ClearanceBoxes(const QString& remarks)
{
    return {{QStringLiteral("Remarks"), QStringLiteral("PATIENT_DATA..tbERDischargeNotice"), QStringLiteral("ClearRemarks"), remarks}};
}

}  // namespace er_record
