#include "operating_room/OperatingRoomCommands.h"

#include "operating_room/forms/OperationForms.h"
#include "operating_room/index/frmPatientIndexOR.h"
#include "operating_room/scheduler/frmScheduler.h"
#include "operating_room/tagging/frmORTag.h"
#include "patients/list/PatientPick.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/MenuCommands.h"
#include "session/shared/access/UserRights.h"

ER_PICK_OPENER(OperatingRoomCommands)

namespace operating_room {

void mnuClinOperation_Click()
{
    if (!modGlobals::UserMay(modGlobals::Rights::ClinicalOperation))
        return;
    // The pick's numbers are those of the row picked, whatever row the list shows as current now.
    frmPatientIndexOR::Open(patients::PickedStay(session::openers::OperatingRoomCommands::Key()));
}

void WireOperatingRoomCommands()
{
    session::WireCommand(QStringLiteral("mnuClinOperation"), [] { modGlobals::Trap(mnuClinOperation_Click); });
    session::WireCommand(QStringLiteral("mnuTagOR"), mnuTagOR_Click);
    session::WireCommand(QStringLiteral("mnuConsentSpecialTreatment"), mnuConsentSpecialTreatment_Click);
    session::WireCommand(QStringLiteral("mnuORSchedule"), mnuORSchedule_Click);
}

}  // namespace operating_room
