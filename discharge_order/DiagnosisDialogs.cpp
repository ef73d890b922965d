#include "discharge_order/DiagnosisDialogs.h"

#include "session/core/ProgramReset.h"

namespace discharge_order {

DiagnosisDialogs& Dialogs()
{
    static DiagnosisDialogs dialogs;
    static DiagnosisDialogs& kept = session::ResetWithProgramState(dialogs);
    return kept;
}

}  // namespace discharge_order
