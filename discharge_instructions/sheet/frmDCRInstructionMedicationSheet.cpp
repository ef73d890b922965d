#include "discharge_instructions/sheet/frmDCRInstructionMedicationSheet.h"

#include "session/core/Errors.h"
#include "session/core/FormInstance.h"

frmDCRInstructionMedicationSheet::frmDCRInstructionMedicationSheet() : DischargeSheet(discharge_instructions::RichTextSheetForm()) {}

void frmDCRInstructionMedicationSheet::Open(const session::StayValues& chartStay)
{
    // A load that fails (the server not answering as the list or the chart's visit is read) shows the
    // standard error box in place of the window, from the toolbar as from the chart.
    modGlobals::Trap([&chartStay] { session::FormInstance<frmDCRInstructionMedicationSheet>::ShowModal([&chartStay](frmDCRInstructionMedicationSheet& window) { window.Form_Load(chartStay); }); });
}
