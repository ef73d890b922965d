#include "requests/forms/RequestCommands.h"

#include "requests/forms/frmReprintLabForm.h"
#include "session/shared/MenuCommands.h"

namespace requests {

void WireRequestCommands()
{
    session::WireCommand(QStringLiteral("mnuReprintLab"), [] { OpenLabRequestFormReprint(); });
    session::WireCommand(QStringLiteral("mnuReprintLab2"), [] { OpenLabRequestFormReprint(); });
}

}  // namespace requests
