#include "discharge_instructions/sheet/frmDCRInstructionMedicationSheetNYB.h"

#include "session/core/FormInstance.h"

frmDCRInstructionMedicationSheetNYB::frmDCRInstructionMedicationSheetNYB() : DischargeSheet(discharge_instructions::SeparateSaveSheetForm()) {}

void frmDCRInstructionMedicationSheetNYB::Open()
{
    session::FormInstance<frmDCRInstructionMedicationSheetNYB>::ShowModal([](frmDCRInstructionMedicationSheetNYB& window) { window.Form_Load(); });
}
