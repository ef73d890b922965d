#pragma once
#include <QString>
#include <optional>

#include "platform/ui/MsgBox.h"
#include "session/dialogs/DialogAnswers.h"

// What every revocation of posted charges asks before it writes: fresh signatures, a signer who may
// revoke, and a supervisor where the hospital wants one. Each answer goes back to the revocation that
// asked for it; none is taken from an earlier validation of any window.
//
// The supervisor's approval of a revocation, asked where the hospital asks for one: the supervisor window
// again and again until a supervisor signs, or until the user answers No to the question. Without the
// setting, no supervisor stands behind the revocation (an empty approval). Nothing when the user gives
// up. The single line's question carries the information icon, the bulk revocation's the question icon;
// Post Charges titles it "Confirmation", Receivable Update "Notification".
namespace charges {

std::optional<session::Approval> SupervisorApprovesRevocation(const QString& notRevokedQuestion,
                                                             ui::Icon questionIcon = ui::Icon::Information,
                                                             const QString& questionTitle = QStringLiteral("Confirmation"));

// The validation window in cancellation mode until someone signs in, asking the question (Yes shows the
// window again) each time it closes without a signer; nothing when the user gives up.
std::optional<session::Signer> ValidateRevoker(
    const QString& notRevokedQuestion = QStringLiteral("Selected charges will not be revoked. \r\nAre you sure you want to revoke this charge?"),
    ui::Icon questionIcon = ui::Icon::Question, const QString& questionTitle = QStringLiteral("Confirmation"));

// The reason a revocation records: the supervisor's approval ("Allowed ") where a supervisor approved it,
// else the reason the signer gave.
QString RevocationRemarks(const session::Signer& signer, const session::Approval& supervisor);

// The signer holds the right to revoke charges; otherwise the signer is told so.
bool SignerMayRevokeCharges(const session::Signer& signer);

}  // namespace charges
