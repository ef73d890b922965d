#pragma once
#include "session/shared/PatientHeader.h"
#include "session/shared/database/VisitGuard.h"

namespace charges {

// The chart's "Post Charges" command: refuses a visit cleared by the ER, a closed account or a cash-basis
// one, then opens (or brings back) Post Charges for the visit of the header, modeless. Lines typed for
// another visit are kept only if the user declines to clear them, and then the window keeps its visit.
void OpenChargePosting(const session::PatientHeader& header);

// What the opening checked of the visit, read again by the slip's save inside its transaction: the
// registration not revoked, the ER's clearance, the closed account, the ER's cash basis and the
// registration's cash class.
modGlobals::VisitGuard ChargePostingGuard(const QString& idNum);
// What a revocation of posted lines reads again inside its transaction: billing's clearance of the ER and
// the closed account, which make the bill final. A reversal is not refused for a revoked registration or a
// payer turned cash: taking a charge off such a visit is what is left to do with it.
modGlobals::VisitGuard ChargeRevocationGuard(const QString& idNum);

}  // namespace charges
