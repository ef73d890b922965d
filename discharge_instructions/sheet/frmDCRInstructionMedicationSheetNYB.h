#pragma once
#include "discharge_instructions/sheet/DischargeSheet.h"

// The discharge instruction sheet: the form whose medicines are a free text on a tab of their own, saved on their own.
class frmDCRInstructionMedicationSheetNYB : public discharge_instructions::DischargeSheet {
public:
    frmDCRInstructionMedicationSheetNYB();
    // Loads and runs the window modally for the chart's stay, or on the station's list without one, then
    // unloads it.
    static void Open(const session::StayValues& chartStay = {});
};
