#pragma once

namespace charges {

// The main window's commands of charge posting's settings: "Mark Up Settings".
void WireChargeDialogCommands();

}  // namespace charges
