#pragma once

namespace charges {

// Wires the main window's charge-posting commands: "Charge Slip Setting".
void WireChargeCommands();

}  // namespace charges
