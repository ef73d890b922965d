#include "discharge_instructions/sheet/frmDCRInstructionMedicationSheetNYB.h"

#include "session/core/Errors.h"
#include "session/core/FormInstance.h"

frmDCRInstructionMedicationSheetNYB::frmDCRInstructionMedicationSheetNYB() : DischargeSheet(discharge_instructions::SeparateSaveSheetForm()) {}

void frmDCRInstructionMedicationSheetNYB::Open()
{
    // A load that fails (the server not answering as the list or the chart's visit is read) shows the
    // standard error box in place of the window, from the toolbar as from the chart.
    modGlobals::Trap([] { session::FormInstance<frmDCRInstructionMedicationSheetNYB>::ShowModal([](frmDCRInstructionMedicationSheetNYB& window) { window.Form_Load(); }); });
}
