#include "er_record/ERRecordCommands.h"

#include "er_record/frmUpdateERRecord.h"
#include "patients/lookups/LinkedWindows.h"
#include "session/shared/MenuCommands.h"
#include "session/shared/UserRights.h"

namespace er_record {

namespace {

// The menu's result entry opens the window whether or not a patient is picked; it then stays empty.
void MenuResultEntry()
{
    if (modGlobals::UserMay(modGlobals::Rights::ERResultEntry))
        frmUpdateERRecord::ShowForCurrentPatient();
}

}  // namespace

void WireERRecordCommands()
{
    session::WireCommand(QStringLiteral("mnuResult"), MenuResultEntry);
    session::WireCommand(QStringLiteral("mnuResultDischarge"), MenuResultEntry);
    // The toolbar has tested the right, the pending returns and the pick before it gets here.
    session::WireCommand(QStringLiteral("Toolbar1.Result"), [] { frmUpdateERRecord::ShowForCurrentPatient(); });
    patients::Links().UpdateERRecord = [] { frmUpdateERRecord::ShowForCurrentPatient(); };
}

}  // namespace er_record
