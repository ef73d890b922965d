#include "results/alerts/ResultAlertValues.h"

#include "session/core/ProgramReset.h"

namespace results {

ResultAlertValues& AlertWindows()
{
    static ResultAlertValues values;
    static ResultAlertValues& kept = session::ResetWithProgramState(values);
    return kept;
}

}  // namespace results
