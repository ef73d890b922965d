#pragma once

// The nurses' documentation as the program reaches it: the chart's vital-signs and nurses' notes pages
// with their loaders, and the level-of-care window's command.
namespace nursing {

// Plugs the pages and loaders into the chart's hooks and wires the level-of-care command by name.
void WireNursingPages();

// The command that opens "Level of Care" for the patient picked in the Patient List. No menu entry runs
// it yet; it is wired by this name.
inline constexpr const char* kLevelOfCareCommand = "mnuLevelOfCare";

}  // namespace nursing
