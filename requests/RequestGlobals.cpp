#include "requests/RequestGlobals.h"

#include "session/core/ProgramState.h"

namespace requests {

RequestValues& Requests()
{
    static RequestValues values;
    static const bool resetRegistered = [] {
        session::OnProgramStateReset([] { values = RequestValues{}; });
        return true;
    }();
    (void)resetRegistered;
    return values;
}

}  // namespace requests
