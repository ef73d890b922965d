#include "discharge_instructions/sheet/SheetSpelling.h"

namespace discharge_instructions {

SpellCall SpellingFor(Spelled spelled, bool enabled, SpellBox box, SpellEvent event)
{
    if (!enabled || spelled == Spelled::None || (box == SpellBox::Medications && spelled != Spelled::Both))
        return SpellCall::None;
    switch (event) {
    case SpellEvent::Click:
    case SpellEvent::EnterOrSpace:
        return SpellCall::Check;
    case SpellEvent::Loaded:
        // Only the form that checks both boxes checks them when a pick loads them.
        return spelled == Spelled::Both ? SpellCall::Check : SpellCall::None;
    case SpellEvent::ClickOnSelection:
        // The instructions are checked on a click only while nothing is selected; the medicines on any.
        return box == SpellBox::Medications ? SpellCall::Check : SpellCall::None;
    case SpellEvent::Backspace:
        return SpellCall::TypeInBlack;
    case SpellEvent::RightPress:
        return box == SpellBox::Medications ? SpellCall::Suggest : SpellCall::None;
    case SpellEvent::OtherKey:
        break;
    }
    return SpellCall::None;
}

}  // namespace discharge_instructions
