#pragma once
#include "discharge_instructions/sheet/SheetForm.h"

// When the sheets call the spelling help: by the box, what happened in it, and the switch.
namespace discharge_instructions {

enum class SpellBox { Instructions, Medications };
enum class SpellEvent {
    Click,               // a left click with nothing selected
    ClickOnSelection,    // a left click that leaves a selection
    Backspace,
    EnterOrSpace,
    OtherKey,
    RightPress,
    Loaded,              // a patient picked in the list and loaded
};
enum class SpellCall { None, Check, Suggest, TypeInBlack };

// What the form does for the event in the box while the switch is as given.
SpellCall SpellingFor(Spelled spelled, bool enabled, SpellBox box, SpellEvent event);

}  // namespace discharge_instructions
