#pragma once

// The program-wide values of charge posting: what the Post Charges dialogs hand back to the grid. A flow that reads one empties it first, so a dialog closed without an
// answer never leaves an earlier line's value behind.
namespace charges {

struct ChargeValues {
    double SelectedDoctorFee = 0;  // frmDoctorsFee: the fee picked
    double MarkUpValue = 0;        // frmMarkUp: the mark-up chosen
    int MarkUpOperation = 0;       // 1 multiply, 2 add, 0 none
    double InputMarkUpAmount = 0;  // frmInputMarkUp: the amount typed
    int PSIReadingResult = 0;      // frmPSIReading: the quantity the tank reading gives
};

// The values, started afresh by session::ResetProgramState.
ChargeValues& Charges();

}  // namespace charges
