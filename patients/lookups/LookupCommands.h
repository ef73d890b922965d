#pragma once

// The main window's commands that open the patient look-ups. The program wires them at start-up.
namespace patients {

// File > "Update ER Patient's Record" (the ER patient index), File > "List of ER Patients For Admission",
// and the toolbar's "OPD" button (the patients sent from the outpatient department).
void WireLookupCommands();

}  // namespace patients
