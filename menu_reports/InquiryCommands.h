#pragma once

// The Inquiry menu's own commands: the patient-problem list and the CF4 entry of the family's shared
// classes, the statement of account, and the data sheet's choice of form.
namespace menu_reports {

// Wires Patient Problem, PhilHealth CF4 Entry, View Patient's Statement of Accounts and Print Data Sheet.
void WireInquiryCommands();

void mnuPatientProblem_Click();
void mnuCF4_Click();
void mnuSOA_Click();
void mnuReprintDsheet_Click();

}  // namespace menu_reports
