#pragma once

// The Inquiry menu's own commands: the patient-problem list and the CF4 entry of the family's shared
// classes, the statement of account, the data sheet's choice of form, and the cashier's adjustment slip.
namespace menu_reports {

// Wires Patient Problem, PhilHealth CF4 Entry, View Patient's Statement of Accounts, Print Data Sheet and
// Adjustment Slip (For Cashier).
void WireInquiryCommands();

void mnuPatientProblem_Click();
void mnuCF4_Click();
void mnuSOA_Click();
void mnuReprintDsheet_Click();
// The deposit adjustment slip of the picked row: the visit (column 2) and the name (column 3).
void mnuAdjustmentSlip_Click();

}  // namespace menu_reports
