#pragma once
#include "discharge_instructions/sheet/DischargeSheet.h"

// The discharge instruction sheet: the form whose medicines are a free text beside the instructions, both with spelling help.
class frmDCRInstructionMedicationSheet : public discharge_instructions::DischargeSheet {
public:
    frmDCRInstructionMedicationSheet();
    // Loads and runs the window modally (DcrInstructionsFromChart says how it was opened), then unloads it.
    static void Open();
};
