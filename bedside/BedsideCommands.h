#pragma once

// Plugs the Inquiry menu's fluid sheet and personal information card into the main window's commands.
namespace bedside {

void WireBedsideCommands();

}  // namespace bedside
