#pragma once

// The main window's operating-room commands.
namespace operating_room {

// "&Clinical Operation": with right "25", the operation patient index on the Patient List's picked row.
void mnuClinOperation_Click();

// Wires the commands into the main window.
void WireOperatingRoomCommands();

}  // namespace operating_room
