#pragma once
#include <QDateTime>
#include <QString>

namespace db {
class Connection;
}

// Taking back the discharge of an ER visit under a supervisor's sign-in: the revocation and the profile
// event that records it commit together, on the connection it is given, after the visit is tested again
// as discharged (and, when asked, as not admitted) inside the transaction.
namespace er_record {

struct DischargeRevocationValues {
    QString hospNum;     // of the visit looked up
    QString idNum;       // the visit looked up, not what the entry box holds now
    QString supervisor;  // the supervisor the main menu's sign-in accepted
    QDateTime when;      // the server's time
    bool refuseAdmitted = false;  // ValidAdmRevokeAdm
};

enum class RevocationOutcome {
    Revoked,
    NotDischarged,     // the visit is gone
    RevokedElsewhere,  // the visit is there but no longer discharged: another workstation was first
    Admitted,
};

// A failure of the server rolls the transaction back and reaches the caller as DbError.
RevocationOutcome RevokeERDischarge(db::Connection& conn, const DischargeRevocationValues& values);

}  // namespace er_record
