#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

#include "er_record/record/ERRecordData.h"
#include "session/core/Refusal.h"
#include "session/shared/database/SavedBoxes.h"
#include "session/shared/database/VisitGuard.h"

namespace db {
class Connection;
}

// The ER record's save: one transaction on the connection it is given that writes the visit's
// disposition, its side fields, the profile events and the admitting communication, after testing again,
// by statement, what the window's checks found before the user was asked anything.
namespace er_record {


struct ERRecordValues {
    QString hospNum;
    QString idNum;
    QString category;        // the disposition letter
    QString classification;  // "0" to "13", or empty
    QStringList classIds;    // BRLO's procedure positions, at most five
    QString user;            // the validated user
    QString site;

    QStringList services;  // five codes each
    QStringList doctors;
    QStringList diagnoses;
    QString findings;
    QString medications;
    QString complaints;
    QDateTime admission;
    std::optional<QDateTime> discharge;  // nothing: the date box was empty
    QString reason;
    QString referredTo;

    // Side fields.
    bool searchReferred = false;
    QString referralCode;
    QString remarks;
    bool deathTabShown = false;
    data::DeathRecord death;   // written while the death tab shows
    bool clearsDeath = false;  // else removed when the site's rule says so
    std::optional<QDateTime> transfer;
    QStringList complaintIds;
    QString briefHistory;
    std::optional<int> precaution;  // the chosen option's position, when precautions are entered here
    std::optional<int> condition;   // likewise the condition on discharge
    bool noDischargeDateForAdmission = false;  // ERNoDcrDateForAdm
    data::Diet diet;

    // The record as the window loaded it (ReadRecordAsLoaded), compared with what is stored when the save
    // writes: another workstation's save of any column the save rewrites refuses this one. Then the
    // preconditions the window checked, tested again inside the transaction.
    modGlobals::LoadedRecord loaded;
    bool accountMustBeClosed = false;       // DcrOnlyBilled and not for admission
    bool noUnpaidAssessments = false;       // ChkUnpaidAssessResultEntry
    bool noSameDayRequest = false;          // CheckSameDayForAdmission and for admission
    bool noPendingCreditMemo = false;       // CheckPendingCM and for admission
    bool noPendingRequests = false;         // unless ERNoDcrDateForAdm and for admission
    bool pendingAdmissionAccepted = false;  // the user agreed to take back a pending admission request
};

// Another workstation's change, a precondition that no longer holds, or a damaged character in a box
// (named): nothing was written.
class SaveRefused : public session::Refusal {
public:
    using Refusal::Refusal;
};

extern const QString kSavedElsewhere;
extern const QString kAdmissionRequestedElsewhere;

// The visit's guard of the save: the registration not revoked and, for a disposition taken from "For
// Admission" as the window loaded it to another, the patient not admitted on the visit's request.
modGlobals::VisitGuard ERRecordGuard(const QString& idNum, const QString& category, const modGlobals::LoadedRecord& loaded);

// What the save did besides the visit's rows.
struct SaveResult {
    bool admittingCommunication = false;  // a new request to admit was sent
    bool revokedForAdmission = false;     // a pending one was taken back
};

// The typed boxes the save writes, with the column each is saved in; the save refuses a box the server
// could not keep before it writes anything.
QList<modGlobals::SavedBox> ERRecordBoxes(const ERRecordValues& values);

// Runs the whole transaction; a failure rolls it back and reaches the caller (SaveRefused or DbError).
SaveResult SaveERRecord(db::Connection& conn, const ERRecordValues& values);

}  // namespace er_record
