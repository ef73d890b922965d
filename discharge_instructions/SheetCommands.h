#pragma once

// Plugs the discharge instruction sheet into the main window's toolbar button; app/ plugs the chart's.
namespace discharge_instructions {

// Opens the sheet modally, on the chart's visit or on the list as DcrInstructionsFromChart says.
void OpenSheet();
void WireDischargeInstructionCommands();

}  // namespace discharge_instructions
