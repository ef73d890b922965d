#pragma once
#include "session/core/DialogKey.h"
#include "session/core/ProgramState.h"

// Tests read and set the dialogs' program-wide answers, to check that no window takes them; they hold a key
// of their own for it.
ER_DIALOG_OPENER(Tests)

inline session::DialogKey DialogKeyForTests()
{
    return session::dialog_openers::Tests::Key();
}

// The dialogs' program-wide answers, as the dialogs left them.
inline session::DialogResults& DialogResultsForTests()
{
    return session::App().dialogs(DialogKeyForTests());
}
