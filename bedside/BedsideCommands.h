#pragma once

// Plugs the Inquiry menu's fluid sheet, personal information card and trauma diagram (and the Reports
// menu's) into the main window's commands.
namespace bedside {

void WireBedsideCommands();

}  // namespace bedside
