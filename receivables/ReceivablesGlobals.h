#pragma once

// The receivables' program-wide values, named as the system names them; they start afresh with the other
// program-wide values (session::ResetProgramState).
namespace receivables {

struct ReceivableValues {
    // Whether the registration of a patient with an unpaid bill may go on: the registration's search
    // presets it False, the unpaid-bill window sets it True only once the permission is logged.
    bool AllowRegistrationWithBalance = false;
};

ReceivableValues& Receivables();

}  // namespace receivables
