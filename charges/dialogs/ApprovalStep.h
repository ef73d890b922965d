#pragma once
#include <QString>

#include "session/dialogs/DialogAnswers.h"
#include "session/shared/database/VisitGuard.h"

// The approval-number step of a save, which may open "Confirm LOA and Approval Numbers" or ask in an input
// box; the numbers themselves are read and written through charges/posting/ApprovalNumbers.h.
namespace charges {

// Asks for the approval number in the input box "Approval Number", proposing the stored one. True with a
// non-blank entry that the visit's column and its log line can keep, which approvalNumber then holds; one
// they cannot keep is named and asked again, proposing what was typed. A blank entry or Cancel tells the
// user and answers False, and so does an error (after the standard error box).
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
// The numbers completed in the window are logged under the signer of the save, after the save's guard of the
// visit (the window refuses them, and the save stops, when a state it checks stands now).
LoaStep ERCheckLOAandApproval(const QString& HospNum, const QString& IdNum, const session::Signer& signer, QString& approvalNumber,
                              const modGlobals::VisitGuard& guard = {});

}  // namespace charges
