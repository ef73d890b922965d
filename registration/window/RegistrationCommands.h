#pragma once
#include <QString>

// How the program opens the registration window. The main window knows no subsystem: the program wires
// these commands into it by control name before it runs (app/main.cpp).
class frmRegister;

namespace registration {

// Wires the main menu's "Re&gister Patient" (mnuRegister) and the toolbar's "ER Registration" button.
void WireRegistrationCommands();

// The main menu's command, and the toolbar's drop-down "New Registration": tests the ER registration right,
// closes a registration window that is open, and shows a fresh one modally, without a search and without
// an outpatient referral an earlier opening left pending.
void mnuRegister_Click();
// The toolbar's button: the same right; then, where hospital numbers may be typed by hand, the choice of
// registration type (frmPatientRegType), else a fresh window shown without waiting for it and searching
// the patient at once.
void Toolbar1_Register_Click();
// The main menu's "Edit/Revoke Registration" (and the toolbar's items that run it): the Patient List's
// current visit, refused when this module did not register it while the hospital says so; otherwise a
// fresh window, shown without waiting for it, loads that registration for editing or revocation.
void mnuEdit_Click();
// A fresh window of that registration type ("A", "M" or none), shown without waiting for it; with
// `search` the patient search runs at once. Null when the set-up failed.
frmRegister* OpenRegistration(const QString& regType, bool search);
// A patient accepted from the outpatient referral list: the same right, then a fresh window, shown
// without waiting for it, with the hospital number in its box and the patient's search run at once. The
// window keeps the referral (the OPD visit) for the transfer record its save writes.
void OpenRegistrationFromOPD(const QString& hospNum, const QString& opdIdNum);

}  // namespace registration
