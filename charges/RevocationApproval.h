#pragma once
#include <QString>

// The supervisor's approval of a revocation, asked where the hospital asks for one: the supervisor window
// again and again until a supervisor signs, or until the user answers No to the question. Without the
// setting, no supervisor stands behind the revocation. False when the user gives up.
namespace charges {

bool SupervisorApprovesRevocation(const QString& notRevokedQuestion);

}  // namespace charges
