#pragma once
#include <QString>

#include "platform/ui/MsgBox.h"

// What every revocation of posted charges asks before it writes: fresh signatures, a signer who may
// revoke, and a supervisor where the hospital wants one.
//
// The supervisor's approval of a revocation, asked where the hospital asks for one: the supervisor window
// again and again until a supervisor signs, or until the user answers No to the question. Without the
// setting, no supervisor stands behind the revocation. False when the user gives up. The single line's
// question carries the information icon, the bulk revocation's the question icon; Post Charges titles it
// "Confirmation", Receivable Update "Notification".
namespace charges {

bool SupervisorApprovesRevocation(const QString& notRevokedQuestion, ui::Icon questionIcon = ui::Icon::Information,
                                  const QString& questionTitle = QStringLiteral("Confirmation"));

// The validation window in cancellation mode until someone signs in, asking the question (Yes shows the
// window again) each time it closes without a signer; false when the user gives up.
bool ValidateRevoker(const QString& notRevokedQuestion =
                         QStringLiteral("Selected charges will not be revoked. \r\nAre you sure you want to revoke this charge?"));

// An earlier validation's signatures and reason never stand in for a new revocation's.
void ForgetRevocationSignatures();
// The validated signer holds the right to revoke charges; otherwise the signer is told so.
bool SignerMayRevokeCharges();

}  // namespace charges
