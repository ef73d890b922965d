#include "session/alerts/AlertValues.h"

#include "session/core/ProgramState.h"

namespace session {

AlertValues& Alerts()
{
    static AlertValues values;
    static const bool resetRegistered = [] {
        OnProgramStateReset([] { values = AlertValues{}; });
        return true;
    }();
    (void)resetRegistered;
    return values;
}

}  // namespace session
