#include "discharge_instructions/sheet/frmDCRInstructionMedicationSheetNYB.h"

#include "session/core/Errors.h"
#include "session/core/FormInstance.h"

frmDCRInstructionMedicationSheetNYB::frmDCRInstructionMedicationSheetNYB() : DischargeSheet(discharge_instructions::SeparateSaveSheetForm()) {}

void frmDCRInstructionMedicationSheetNYB::Open(const session::StayValues& chartStay)
{
    // A load that fails (the server not answering as the list or the chart's visit is read) shows the
    // standard error box in place of the window, from the toolbar as from the chart.
    modGlobals::Trap([&chartStay] { session::FormInstance<frmDCRInstructionMedicationSheetNYB>::ShowModal([&chartStay](frmDCRInstructionMedicationSheetNYB& window) { window.Form_Load(chartStay); }); });
}
