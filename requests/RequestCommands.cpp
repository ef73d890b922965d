#include "requests/RequestCommands.h"

#include "requests/frmReprintLabForm.h"
#include "session/shared/MenuCommands.h"

namespace requests {

void WireRequestCommands()
{
    session::WireCommand(QStringLiteral("mnuReprintLab"), [] { OpenLabRequestFormReprint(); });
    session::WireCommand(QStringLiteral("mnuReprintLab2"), [] { OpenLabRequestFormReprint(); });
}

}  // namespace requests
