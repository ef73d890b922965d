#pragma once

// How many standard error boxes the program has shown: a caller that runs one command after another on the
// same failing server tells whether the first already told the user.
namespace modGlobals {

int ErrorBoxesShown();

}  // namespace modGlobals
