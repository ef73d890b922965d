#pragma once

// Plugs the ER record windows into the main window's commands and the patient look-ups' links.
namespace er_record {

void WireERRecordCommands();

// When the ER record closes, the visit highlighted in the Patient List becomes the current patient again
// (its hospital and visit numbers); with no list or no row there, the current patient stays as it is.
void ListedVisitBecomesCurrent();

}  // namespace er_record
