#pragma once

namespace receivables {

// The main menu's "&Receivable Update": for a user with the right, the patient commands that would act on
// the Patient List's patient are set aside and the window opens without a patient.
void mnuRecvbles_Click();
void WireReceivableUpdateCommands();

}  // namespace receivables
