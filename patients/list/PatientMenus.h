#pragma once

// The main window's menu items and toolbar button that follow the Patient List's pick and patient type.
// With no main window (a window tested alone) they change nothing.
namespace patients {

// "Edit/Revoke Registration" and "Trauma Diagram" take the argument; "Print Data Sheet" is enabled
// exactly when the switch AllowInPatientDataSheet is on.
void EnablePatientMenus(bool enabled);

// After a successful pick: the items that act on the picked patient; for a visit also "Result Entry"
// and the toolbar's button.
void EnableMenusAfterPick(bool visit);

// The list shows the other patient type.
void SetMenusForPatientType(bool inPatients);

// No patient is picked any more (the list closed, or the picked visit could not be loaded): nothing
// that acts on the picked patient stays enabled.
void DisableMenusOfPick();

}  // namespace patients
