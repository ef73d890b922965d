#include "discharge_instructions/SheetCommands.h"

#include "discharge_instructions/frmDCRInstructionMedicationSheetNew.h"
#include "session/shared/MenuCommands.h"

namespace discharge_instructions {

void OpenSheet()
{
    frmDCRInstructionMedicationSheetNew::Open();
}

void WireDischargeInstructionCommands()
{
    // The toolbar has set DcrInstructionsFromChart off; the window reads it while it loads.
    session::WireCommand(QStringLiteral("cmdDcrInstructions"), OpenSheet);
}

}  // namespace discharge_instructions
