#include "registration/RegistrationGlobals.h"

#include "session/core/ProgramReset.h"

namespace registration {

RegistrationValues& Registration()
{
    static RegistrationValues values;
    static RegistrationValues& kept = session::ResetWithProgramState(values);
    return kept;
}

}  // namespace registration
