#pragma once
#include <QString>

#include "session/shared/database/VisitGuard.h"

// What the chart's discharge-order button checked of the stay before it opened either order window, read
// again inside the transaction of their save and send: the registration not revoked, and an ER visit not
// waiting for admission.
namespace discharge_order {

modGlobals::VisitGuard OrderGuard(const QString& idNum);

// The Reset of the doctors' fees adds what its own button checks: an order not sent to billing.
modGlobals::VisitGuard ResetGuard(const QString& idNum);

// The box the Reset (and every other change of a sent order's data) shows for an order already sent.
modGlobals::GuardWords AlreadySentWords();

}  // namespace discharge_order
