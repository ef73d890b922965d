#include "assessment/AssessmentGlobals.h"

#include "session/core/ProgramState.h"

namespace assessment {

AssessmentValues& Assessments()
{
    static AssessmentValues values;
    static const bool resetRegistered = [] {
        session::OnProgramStateReset([] { values = AssessmentValues{}; });
        return true;
    }();
    (void)resetRegistered;
    return values;
}

}  // namespace assessment
