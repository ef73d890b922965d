#pragma once
#include "session/shared/PatientHeader.h"

namespace charges {

// The chart's "Post Charges" command: refuses a visit cleared by the ER, a closed account or a cash-basis
// one, then opens (or brings back) Post Charges for the visit of the header, modeless. Lines typed for
// another visit are kept only if the user declines to clear them, and then the window keeps its visit.
void OpenChargePosting(const session::PatientHeader& header);

}  // namespace charges
