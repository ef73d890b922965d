#pragma once
#include "session/core/PickKey.h"

// Tests read the pick, the chart's visit, the shared patient component and the Patient List as the running
// program left them, to check what the windows did; they hold a key of their own for it.
ER_PICK_OPENER(Tests)

inline session::PickKey PickKeyForTests()
{
    return session::openers::Tests::Key();
}
