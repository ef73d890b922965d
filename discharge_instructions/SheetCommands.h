#pragma once
#include "session/shared/Stay.h"

// Plugs the discharge instruction sheet into the main window's toolbar button and the File menu's home care
// plan templates; app/ plugs the chart's button. The two other forms of the sheet are wired by name, bound to
// no menu entry until one is chosen for them.
namespace discharge_instructions {

inline constexpr const char* kFreeTextSheetCommand = "DcrInstructionMedicationSheet";
inline constexpr const char* kSeparateSaveSheetCommand = "DcrInstructionMedicationSheetNYB";

// Opens the sheet modally, on the chart's stay given, or on the list without one.
void OpenSheet(const session::StayValues& chartStay);
void WireDischargeInstructionCommands();

}  // namespace discharge_instructions
