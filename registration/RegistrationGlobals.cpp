#include "registration/RegistrationGlobals.h"

#include "session/shared/ProgramReset.h"

namespace registration {

RegistrationValues& Registration()
{
    static RegistrationValues values;
    static RegistrationValues& kept = session::ResetWithProgramState(values);
    return kept;
}

}  // namespace registration
