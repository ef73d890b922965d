#pragma once
#include <functional>

#include "session/dialogs/DialogAnswers.h"

// The steps every bedside save shares.
namespace bedside {

// The user validation window for this save; who signed in, nobody when the window closed without a user.
session::Signer UserValidated();

// Runs a save's core: a refusal shows its text in a box titled "Warning" (the visit's refusal its own box),
// any other error the standard error box. True when it finished.
bool RunSave(const std::function<void()>& save);

}  // namespace bedside
