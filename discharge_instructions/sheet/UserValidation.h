#pragma once
#include <QString>

namespace discharge_instructions {

// The validation window for this save alone (a code left by an earlier validation never stands for it),
// shown again while no user is validated and the user answers Yes to the question; "Confirmation" box.
// Answers whether a user was validated.
bool ValidateUntilUser(const QString& question);

}  // namespace discharge_instructions
