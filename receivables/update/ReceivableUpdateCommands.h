#pragma once

namespace receivables {

// The main menu's "&Receivable Update": for a user with the right, the patient commands that would act on
// the Patient List's patient are set aside and the window opens without a patient.
void mnuRecvbles_Click();
// The menu command, and the receivable search behind the window's "Search Patient".
void WireReceivableUpdateCommands();

}  // namespace receivables
