#include "discharge_instructions/sheet/frmDCRInstructionMedicationSheetNew.h"

#include "session/core/FormInstance.h"

frmDCRInstructionMedicationSheetNew::frmDCRInstructionMedicationSheetNew() : DischargeSheet(discharge_instructions::GridSheetForm()) {}

void frmDCRInstructionMedicationSheetNew::Open()
{
    session::FormInstance<frmDCRInstructionMedicationSheetNew>::ShowModal([](frmDCRInstructionMedicationSheetNew& window) { window.Form_Load(); });
}
