#include "er_record/record/ERRecordSave.h"

#include <QVariant>

#include "platform/db/Connection.h"
#include "session/shared/database/SavedBoxes.h"

namespace er_record {

const QString kSavedElsewhere = QStringLiteral(
    "This patient's ER record was changed at another workstation since you opened it. Nothing was saved; what you "
    "typed is still in the window.\n\nClose the window and open the record again to see the other workstation's "
    "changes.");
const QString kAdmissionRequestedElsewhere = QStringLiteral(
    "A request to admit this patient was sent from another workstation since you opened the record. Nothing was "
    "saved; what you typed is still in the window.");

modGlobals::VisitGuard ERRecordGuard(const QString& idNum, const QString& category, const modGlobals::LoadedRecord& loaded)
{
    modGlobals::VisitGuard guard = modGlobals::NotRevoked(idNum);
    // Admitting took the patient in on the visit's request: the visit is no longer the ER's to discharge.
    if (data::LoadedDisposition(loaded) == QLatin1String("A") && category.trimmed() != QLatin1String("A"))
        guard.Check(modGlobals::VisitState::AdmissionAdmitted,
                    {ui::Icon::Information, QStringLiteral("Notification"),
                     QStringLiteral("Patient is already admitted.\n\nPlease revoke patient admission first.")});
    return guard;
}

namespace {

// The discharge as the history procedure and the profile event take it: the word "Null" for none.
QVariant NullOr(const std::optional<QDateTime>& when)
{
    return when ? QVariant(*when) : QVariant(QStringLiteral("Null"));
}

// The preconditions the window's checks answered before the user was asked, as they stand now.
void CheckPreconditions(db::Connection& conn, const ERRecordValues& v)
{
    if (!modGlobals::StillAsLoaded(conn, v.loaded))
        throw SaveRefused(kSavedElsewhere);
    if (v.accountMustBeClosed && !data::AccountClosed(conn, v.idNum))
        throw SaveRefused(QStringLiteral("You can't discharge patient right now.\n\nPlease contact the Billing department to close "
                                         "patient's account."));
    if (v.noUnpaidAssessments && data::HasUnpaidAssessments(conn, v.idNum, QStringLiteral("ER")))
        throw SaveRefused(QStringLiteral("You can't discharge patient right now. There are still unpaid assessments."));
    if (v.noSameDayRequest && data::HasSameDayAdmissionRequest(conn, v.hospNum))
        throw SaveRefused(QStringLiteral("Patient has current pending request for admission. Please double-check list."));
    if (v.noPendingCreditMemo && data::HasPendingCreditMemo(conn, v.idNum))
        throw SaveRefused(QStringLiteral("Patient has still pending Credit Memo"));
    if (v.noPendingRequests && data::HasPendingRequests(conn, v.idNum))
        throw SaveRefused(QStringLiteral("Records indicate that this patient has pending requests. \nYou can`t discharge this patient."));
    // The user was asked before taking a pending admission request back; one sent since was never shown.
    if (v.category.trimmed() != QLatin1String("A") && !v.pendingAdmissionAccepted &&
        data::HasPendingAdmissionRequest(conn, v.hospNum, v.idNum))
        throw SaveRefused(kAdmissionRequestedElsewhere);
}

void WriteHistory(db::Connection& conn, const ERRecordValues& v)
{
    db::Params args{v.hospNum, v.idNum, v.category};
    for (const QStringList* codes : {&v.services, &v.doctors, &v.diagnoses})
        for (int i = 0; i < 5; ++i)
            args.append(codes->value(i));
    args << v.findings << v.medications << v.complaints << v.admission << NullOr(v.discharge) << v.classification << v.reason
         << v.referredTo << v.user;
    conn.Call(QStringLiteral("PATIENT_DATA..sp_ER_UpdateOPDHistory"), args);
}

void WriteSideFields(db::Connection& conn, const ERRecordValues& v)
{
    if (v.searchReferred)
        data::SaveReferredToID(conn, v.idNum, v.referredTo.trimmed().isEmpty() ? QStringLiteral("") : v.referralCode);
    data::SaveDischargeRemarks(conn, v.idNum, v.remarks);
    if (v.site == QLatin1String("BRLO"))
        data::SaveERClassIDs(conn, v.idNum, v.classIds.mid(0, 5));
    if (v.deathTabShown)
        data::SaveDeathDetails(conn, v.death);
    else if (v.clearsDeath)
        data::ClearDeathDetails(conn, v.hospNum);
    data::SaveTransferDateTime(conn, v.idNum, v.transfer);
    data::SaveChiefComplaintIDs(conn, v.idNum, v.complaintIds);
    data::SaveBriefHistory(conn, v.idNum, v.briefHistory);
    if (v.precaution)
        data::SavePrecautionID(conn, v.idNum, *v.precaution);
    if (v.condition)
        data::SaveDischargeCondition(conn, v.idNum, *v.condition);
}

void AddProfileEvent(db::Connection& conn, const ERRecordValues& v, const QString& event, const QVariant& when)
{
    conn.Call(QStringLiteral("PATIENT_DATA..sp_ER_UpdateProfile"), {v.hospNum, v.idNum, v.user, event, when});
}

}  // namespace

QList<modGlobals::SavedBox> ERRecordBoxes(const ERRecordValues& v)
{
    const QString history = QStringLiteral("PATIENT_DATA..tbOutPatientHistory");
    const QString master = QStringLiteral("PATIENT_DATA..tbERMaster");
    QList<modGlobals::SavedBox> boxes = {
        {QStringLiteral("Diagnosis/Findings"), history, QStringLiteral("Findings"), v.findings},
        {QStringLiteral("Medications"), history, QStringLiteral("Medications"), v.medications},
        {QStringLiteral("Chief Complaints"), history, QStringLiteral("ChiefComplaints"), v.complaints},
        {QStringLiteral("Reason of Referral"), master, QStringLiteral("ReasonofReferral"), v.reason},
        {QStringLiteral("Referred To"), master, QStringLiteral("ReferredTo"), v.referredTo},
        {QStringLiteral("Remarks"), master, QStringLiteral("DischargeRemarks"), v.remarks},
        {QStringLiteral("Brief History"), history, QStringLiteral("BriefHistory"), v.briefHistory},
        {QStringLiteral("Diet Remarks"), QStringLiteral("PATIENT_DATA..tbER_Admitting_Communication"), QStringLiteral("DietRemarks"),
         v.diet.remarks}};
    if (v.deathTabShown)
        boxes.append({QStringLiteral("Funeral Parlor"), QStringLiteral("STATION..tbERDeathMaster"), QStringLiteral("FuneralParlor"),
                      v.death.funeralParlor});
    return boxes;
}

SaveResult SaveERRecord(db::Connection& conn, const ERRecordValues& v)
{
    // Before anything is written, so that the refusal names the box, not a procedure's argument or nothing.
    if (const QString refused = modGlobals::SavedBoxesRefusal(conn, ERRecordBoxes(v)); !refused.isEmpty())
        throw SaveRefused(refused);
    SaveResult result;
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, ERRecordGuard(v.idNum, v.category, v.loaded));
    CheckPreconditions(conn, v);
    WriteHistory(conn, v);
    WriteSideFields(conn, v);
    AddProfileEvent(conn, v, QStringLiteral("ER Record Update"), NullOr(v.discharge));
    const bool forAdmission = v.category.trimmed() == QLatin1String("A");
    // A patient for admission discharged on another day than the server's gets no request to admit.
    if (forAdmission && (v.noDischargeDateForAdmission || (v.discharge && v.discharge->date() == conn.ServerNow().date()))) {
        conn.Call(QStringLiteral("PATIENT_DATA..sp_ER_Save_Admitting_Communication"),
                  {v.hospNum, v.idNum, v.user, v.diet.id, v.diet.name, v.findings, v.complaints, v.diet.remarks});
        result.admittingCommunication = true;
    }
    if (!forAdmission && data::DeletePendingAdmissionRequests(conn, v.hospNum, v.idNum) > 0) {
        AddProfileEvent(conn, v, QStringLiteral("Revoke for admission"), conn.ServerNow());
        result.revokedForAdmission = true;
    }
    transaction.Commit();
    return result;
}

}  // namespace er_record
