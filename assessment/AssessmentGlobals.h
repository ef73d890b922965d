#pragma once
#include <QString>

// The program-wide values of the assessment windows: the last stat or holiday answer and the amount it
// gave, and the results of the remarks and lab specimen dialog, which outlive the window that wrote them.
namespace assessment {

struct AssessmentValues {
    QString StatHolidayAnswer;  // "Y" or "N", the last answer to "Is it Stat/Holiday?"
    QString StatLineAmount;     // the amount of the last line answered "Y"
    QString ClinicalSpecimenCode;       // the specimen chosen for a laboratory line; "" when none applies
    QString ClinicalAssessmentRemarks;  // the line's remarks as stored; "" when none were typed
};

// The values, started afresh by session::ResetProgramState.
AssessmentValues& Assessments();

}  // namespace assessment
