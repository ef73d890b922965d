#pragma once

// What the program plugs together before it runs: each subsystem's commands into the main window by
// control name, and the windows one subsystem opens in another. The program and its wiring test make
// this one call, so what the test walks is what the program runs.
namespace app {

void WireProgram();

}  // namespace app
