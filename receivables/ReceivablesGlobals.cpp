#include "receivables/ReceivablesGlobals.h"

#include "session/core/ProgramReset.h"

namespace receivables {

ReceivableValues& Receivables()
{
    static ReceivableValues values;
    static ReceivableValues& kept = session::ResetWithProgramState(values);
    return kept;
}

}  // namespace receivables
