#include "charges/settings/ChargeCommands.h"

#include "charges/settings/frmChargeSlipVerification.h"
#include "session/shared/MenuCommands.h"

namespace charges {

void WireChargeCommands()
{
    session::WireCommand(QStringLiteral("mnuChargeSlip"), [] { frmChargeSlipVerification::mnuChargeSlip_Click(); });
}

}  // namespace charges
