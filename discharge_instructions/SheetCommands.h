#pragma once

// Plugs the discharge instruction sheet into the main window's toolbar button and the File menu's home care
// plan templates; app/ plugs the chart's button.
namespace discharge_instructions {

// Opens the sheet modally, on the chart's visit or on the list as DcrInstructionsFromChart says.
void OpenSheet();
void WireDischargeInstructionCommands();

}  // namespace discharge_instructions
