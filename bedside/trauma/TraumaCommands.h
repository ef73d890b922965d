#pragma once

// Plugs the trauma diagram into the main window's commands: the Inquiry menu's "Trauma Diagram" for the
// Patient List's row and the Reports menu's "Anatomical/Trauma Sheet" for a registered ER patient.
namespace bedside::trauma {

void WireTraumaCommands();

}  // namespace bedside::trauma
