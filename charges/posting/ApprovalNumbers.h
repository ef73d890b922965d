#pragma once
#include <QString>

namespace db {
class Connection;
}

// The HMO approval and LOA numbers of an ER or out-patient visit (PATIENT_DATA..tbOutPatient), which the
// request save, Post Charges and the LOA confirmation read and complete. Every value is bound.
namespace charges {

struct VisitLoa {
    QString LOANum;
    QString HMOApprovalNum;
};

// The visit's LOA and approval numbers; empty texts when the visit has no row or no numbers.
VisitLoa ReadVisitLoa(const QString& HospNum, const QString& IdNum);
// Writes both numbers, as typed, to the visit and logs each under the user, all in one transaction.
void SaveVisitLoa(const QString& HospNum, const QString& IdNum, const VisitLoa& loa, const QString& user);

// The visit's stored HMO approval number, "" when none; an error shows the standard error box and answers "".
QString GetApprovalNumber(const QString& IdNum);
// Asks for the approval number in the input box "Approval Number", proposing the stored one. True with a
// non-blank entry, which approvalNumber then holds; a blank entry or Cancel tells the user and answers False,
// and so does an error (after the standard error box).
bool AskApprovalNumber(const QString& IdNum, QString& approvalNumber);

// The LOA and approval step that the request save and the Post Charges save both run after their user
// validation. It asks only for an ER or out-patient visit (a number ending in "B") while ShowApprovalNo is
// on. With ERCheckLOAandApproval on the visit must have both numbers (a personal account needs none), or
// they are completed in "Confirm LOA and Approval Numbers"; with it off the approval number is asked into
// approvalNumber, which the save writes with its postings (WriteApprovalNumber).
enum class LoaStep {
    NotAsked,         // the save goes on
    Confirmed,        // the visit has its numbers: the save goes on
    ApprovalEntered,  // the save goes on and writes approvalNumber
    Stopped,          // numbers still missing or the question refused: the save stops, with nothing written
};
LoaStep ERCheckLOAandApproval(const QString& HospNum, const QString& IdNum, QString& approvalNumber);

// Stores the approval number as typed on the visit, and its station-log line, inside the caller's
// transaction: the two stand or fall together.
void WriteApprovalNumber(db::Connection& conn, const QString& IdNum, const QString& approvalNumber, const QString& user);

}  // namespace charges
