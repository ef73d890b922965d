#include "discharge_instructions/sheet/frmDCRInstructionMedicationSheet.h"

#include "session/core/FormInstance.h"

frmDCRInstructionMedicationSheet::frmDCRInstructionMedicationSheet() : DischargeSheet(discharge_instructions::RichTextSheetForm()) {}

void frmDCRInstructionMedicationSheet::Open()
{
    session::FormInstance<frmDCRInstructionMedicationSheet>::ShowModal([](frmDCRInstructionMedicationSheet& window) { window.Form_Load(); });
}
