#pragma once

// Plugs the ER record windows into the main window's commands and the patient look-ups' links.
namespace er_record {

void WireERRecordCommands();

}  // namespace er_record
