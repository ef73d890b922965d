#include "charges/settings/ChargeDialogCommands.h"

#include "charges/settings/frmMarkupSettings.h"
#include "session/shared/MenuCommands.h"

namespace charges {

void WireChargeDialogCommands()
{
    session::WireCommand(QStringLiteral("mnuMarkUp"), [] { frmMarkupSettings::Open(); });
}

}  // namespace charges
