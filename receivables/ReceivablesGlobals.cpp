#include "receivables/ReceivablesGlobals.h"

#include "session/shared/ProgramState.h"

namespace receivables {

ReceivableValues& Receivables()
{
    static ReceivableValues values;
    static const bool resetRegistered = [] {
        session::OnProgramStateReset([] { values = ReceivableValues{}; });
        return true;
    }();
    (void)resetRegistered;
    return values;
}

}  // namespace receivables
