#pragma once

namespace requests {

// The main menu's commands of the request windows: the laboratory request form reprint (Reports and
// Inquiry menus).
void WireRequestCommands();

}  // namespace requests
