#include "charges/ChargeDialogCommands.h"

#include "charges/frmMarkupSettings.h"
#include "session/shared/MenuCommands.h"

namespace charges {

void WireChargeDialogCommands()
{
    session::WireCommand(QStringLiteral("mnuMarkUp"), [] { frmMarkupSettings::Open(); });
}

}  // namespace charges
