#pragma once

// The discharge order's settings: program-wide Booleans named after their columns, the first seven from
// PATIENT_DATA..tbHospitalInfo, the last three from STATION..tbNursing_Settings
// (session::DischargeOrder().PHICOneDay).
namespace session {

struct DischargeOrderSettings {
    bool MultipleDxNurseCaseRate = false;               // the case-rate doctor grids take several doctors
    bool UseICDNurseDischarge = false;                  // final diagnoses coded in the ICD grid, not free text
    bool IsAutoSavingOfDischargeOrderDateTime = false;  // order date and time set by the server, pickers disabled
    bool ERClearFinalDiag = false;                      // sending requires a final diagnosis
    bool RequireCaseRateTag = false;                    // sending requires a first case rate tag
    bool RequireNurseMedicalFee = false;                // sending requires professional fees
    bool IsAllowBillingCheckListEntry = false;          // the billing checklist can be entered
    bool ERDOrderCaseRate = false;                      // the chart opens the order with case rates
    bool PHICOneDay = false;                            // sending applies the PhilHealth 24-hour stay rule
    bool ERSaveButtonDischargeOrder = false;            // the order's Save button is shown
};

// The program's discharge-order settings; every ResetProgramState starts them afresh.
DischargeOrderSettings& DischargeOrder();

}  // namespace session

// Sets the ten settings off, reads them from the first row of their tables (a failing query leaves its
// table's settings off; a missing, Null or unconvertible column its own setting, silently), then loads
// the switch table again.
// Start-up calls it once, right after LoadHospitalSettings.
void LoadDischargeOrderSettings();
