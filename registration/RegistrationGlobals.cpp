#include "registration/RegistrationGlobals.h"

#include "session/shared/ProgramState.h"

namespace registration {

RegistrationValues& Registration()
{
    static RegistrationValues values;
    static const bool resetRegistered = [] {
        session::OnProgramStateReset([] { values = RegistrationValues{}; });
        return true;
    }();
    (void)resetRegistered;
    return values;
}

}  // namespace registration
