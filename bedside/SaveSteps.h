#pragma once
#include <functional>

// The steps every bedside save shares.
namespace bedside {

// The user validation window; true when a user was validated (ValidatedEmployeeCode not blank).
bool UserValidated();

// Runs a save's core: a refusal shows its text in a box titled "Warning", any other error the standard
// error box. True when it finished.
bool RunSave(const std::function<void()>& save);

}  // namespace bedside
