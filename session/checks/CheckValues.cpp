#include "session/checks/CheckValues.h"

#include "session/core/ProgramReset.h"

namespace session {

CheckValues& Checks()
{
    static CheckValues values;
    static CheckValues& kept = ResetWithProgramState(values);
    return kept;
}

}  // namespace session
