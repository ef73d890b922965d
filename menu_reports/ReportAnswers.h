#pragma once
#include <QString>

namespace menu_reports {

// What the report period pickers answer, read by the report commands after the picker closes; empty when
// the user left the picker without choosing. Dates "mm/dd/yyyy" (with " HH:mm:ss" from the picker with
// times), times "HH:mm:ss", the shift "1" to "3".
struct ReportAnswers {
    QString ReportDateFrom;
    QString ReportDateTo;
    QString ReportTimeFrom;
    QString ReportTimeTo;
    QString ReportShift;
};

// The program-wide answers; every ResetProgramState starts them afresh.
ReportAnswers& Answers();

}  // namespace menu_reports
