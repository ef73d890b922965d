#include "menu_reports/ReportAnswers.h"

#include "session/core/ProgramReset.h"

namespace menu_reports {

ReportAnswers& Answers()
{
    static ReportAnswers answers;
    static ReportAnswers& kept = session::ResetWithProgramState(answers);
    return kept;
}

}  // namespace menu_reports
