#include "charges/ChargeCommands.h"

#include "charges/frmChargeSlipVerification.h"
#include "session/shared/MenuCommands.h"

namespace charges {

void WireChargeCommands()
{
    session::WireCommand(QStringLiteral("mnuChargeSlip"), [] { frmChargeSlipVerification::mnuChargeSlip_Click(); });
}

}  // namespace charges
