#pragma once
#include <QString>

#include "session/dialogs/DialogAnswers.h"

namespace discharge_instructions {

// The validation window for this save alone (a code left by an earlier validation never stands for it),
// shown again while no user is validated and the user answers Yes to the question; "Confirmation" box.
// Answers who signed in; nobody when the user gave up.
session::Signer ValidateUntilUser(const QString& question);

}  // namespace discharge_instructions
