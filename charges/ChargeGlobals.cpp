#include "charges/ChargeGlobals.h"

#include "session/core/ProgramState.h"

namespace charges {

ChargeValues& Charges()
{
    static ChargeValues values;
    static const bool resetRegistered = [] {
        session::OnProgramStateReset([] { values = ChargeValues{}; });
        return true;
    }();
    (void)resetRegistered;
    return values;
}

}  // namespace charges
