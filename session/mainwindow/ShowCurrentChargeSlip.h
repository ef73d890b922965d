#pragma once

namespace session {

// Reads the charge-slip counter and shows it on the main toolbar under its own caption, beside (never
// in place of) the census count. The charge and receivable windows call it after saving charges; a
// database error reaches them.
void ShowCurrentChargeSlip();

}  // namespace session
