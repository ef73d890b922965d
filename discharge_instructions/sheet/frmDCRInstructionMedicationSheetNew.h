#pragma once
#include "discharge_instructions/sheet/DischargeSheet.h"

// The discharge instruction sheet: the sheet with the take-home medicine grid, the diet and the follow-up date; the chart's button and the toolbar open it.
class frmDCRInstructionMedicationSheetNew : public discharge_instructions::DischargeSheet {
public:
    frmDCRInstructionMedicationSheetNew();
    // Loads and runs the window modally for the chart's stay, or on the station's list without one, then
    // unloads it.
    static void Open(const session::StayValues& chartStay = {});
};
