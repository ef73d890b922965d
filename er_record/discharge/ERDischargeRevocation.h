#pragma once
#include <QDateTime>
#include <QString>

#include "session/shared/database/VisitGuard.h"

namespace db {
class Connection;
}

// Taking back the discharge of an ER visit under a supervisor's sign-in: the revocation and the profile
// event that records it commit together, on the connection it is given, after the visit's guard read the
// ER record again as discharged (and, when asked, the visit as not admitted) inside the transaction.
namespace er_record {

struct DischargeRevocationValues {
    QString hospNum;     // of the visit looked up
    QString idNum;       // the visit looked up, not what the entry box holds now
    QString supervisor;  // the supervisor the main menu's sign-in accepted
    QDateTime when;      // the server's time
    bool refuseAdmitted = false;  // ValidAdmRevokeAdm
};

// The boxes the window shows for a visit it cannot revoke, at its look-up or its click and inside the
// revocation's transaction: the ER record gone, no longer discharged (another workstation was first), or
// the patient admitted from the visit.
modGlobals::GuardWords NoRecordWords();
modGlobals::GuardWords RevokedElsewhereWords();
modGlobals::GuardWords AlreadyAdmittedWords();

// What the look-up and the click checked of the visit, in that order.
modGlobals::VisitGuard DischargeRevocationGuard(const DischargeRevocationValues& values);

// A state of the guard that stands throws modGlobals::VisitRefused, nothing written; a failure of the
// server rolls the transaction back and reaches the caller as DbError.
void RevokeERDischarge(db::Connection& conn, const DischargeRevocationValues& values);

}  // namespace er_record
