#include "discharge_instructions/SheetCommands.h"

#include "discharge_instructions/frmDCRInstructionMedicationSheetNew.h"
#include "discharge_instructions/frmHCPTemplate.h"
#include "session/shared/MenuCommands.h"
#include "session/shared/UserRights.h"

namespace discharge_instructions {

void OpenSheet()
{
    frmDCRInstructionMedicationSheetNew::Open();
}

void WireDischargeInstructionCommands()
{
    // The toolbar has set DcrInstructionsFromChart off; the window reads it while it loads.
    session::WireCommand(QStringLiteral("cmdDcrInstructions"), OpenSheet);
    session::WireCommand(QStringLiteral("mnuHCPTemplates"), [] {
        if (modGlobals::UserMay(modGlobals::Rights::HCPTemplates))
            frmHCPTemplate::Open();
    });
}

}  // namespace discharge_instructions
