#pragma once

// How the program opens the registration window. The main window knows no subsystem: the program wires
// these commands into it by control name before it runs (app/main.cpp).
namespace registration {

// Wires the main menu's "Re&gister Patient" (mnuRegister) and the toolbar's "ER Registration" button.
void WireRegistrationCommands();

// The main menu's command: tests the ER registration right, closes a registration window that is open,
// and shows a fresh one modally, without a search.
void mnuRegister_Click();
// The toolbar's button: the same right and a fresh window, shown without waiting for it.
void Toolbar1_Register_Click();

}  // namespace registration
