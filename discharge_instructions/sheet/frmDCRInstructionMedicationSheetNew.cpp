#include "discharge_instructions/sheet/frmDCRInstructionMedicationSheetNew.h"

#include "session/core/Errors.h"
#include "session/core/FormInstance.h"

frmDCRInstructionMedicationSheetNew::frmDCRInstructionMedicationSheetNew() : DischargeSheet(discharge_instructions::GridSheetForm()) {}

void frmDCRInstructionMedicationSheetNew::Open(const session::StayValues& chartStay)
{
    // A load that fails (the server not answering as the list or the chart's visit is read) shows the
    // standard error box in place of the window, from the toolbar as from the chart.
    modGlobals::Trap([&chartStay] { session::FormInstance<frmDCRInstructionMedicationSheetNew>::ShowModal([&chartStay](frmDCRInstructionMedicationSheetNew& window) { window.Form_Load(chartStay); }); });
}
