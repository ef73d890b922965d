#pragma once
#include <QString>
#include <array>

#include "session/orders/DepartmentFlags.h"
#include "session/orders/DepartmentLists.h"

// What sets the chart's ordering paths apart, as data: the three exam lists with their search buttons,
// and the departments of the other-departments list. The handlers in frmFinal_Ordering.cpp and
// frmFinal_Departments.cpp run one procedure over these tables.
namespace chart {

enum class ExamListKind { Laboratory, Ultrasound, Xray };

struct ExamListRules {
    ExamListKind kind;
    const char* listName;         // the list control, as basket rows record it
    const char* department;       // "LB", "US", "XR"
    const char* clearedName;      // the department as the cleared message names it
    const char* requestSentence;  // the cleared message's middle sentence
    orders::AdmissionFlag flag;   // the admission's flag that keeps the department open
    // The list's own texts.
    const char* listNoRight;
    const char* listCashBasisPhrase;
    bool profiles;  // the laboratory's profile steps
    // The search button's own texts.
    const char* buttonName;
    const char* buttonNoRight;
    const char* buttonCashBasisPhrase;
    const char* requestCaption;  // the request window's caption
};

// In the order of ExamListKind.
const std::array<ExamListRules, 3>& ExamLists();
const ExamListRules& ExamListOf(ExamListKind kind);

// What a ticked line of the other-departments list opens.
enum class DepartmentOpens { Picker, RequestWindow };

struct OtherDepartmentRules {
    const char* code;         // nullptr: the row of every code the table does not name
    const char* clearedName;  // nullptr: the line's name
    DepartmentOpens opens;
    orders::DepartmentList picker;  // for DepartmentOpens::Picker
    orders::AdmissionFlag flag;     // nullptr: the department is never refused by a flag
    // The request window's caption: for CT the one it opens under SearchOtherExamRequest; nullptr: the
    // line's name.
    const char* requestCaption;
    const char* cashBasisPhrase;
    const char* cashBasisClosing;
};

// The table's rows, the catch-all last.
const std::array<OtherDepartmentRules, 11>& OtherDepartments();
// The row of the department code (the line's last two characters).
const OtherDepartmentRules& OtherDepartmentOf(const QString& code);
// The name a department line shows, and the name the cleared message and the request window's caption
// take for a code the table does not name.
QString DepartmentName(const OtherDepartmentRules& rules, const QString& line);
QString RequestCaption(const OtherDepartmentRules& rules, const QString& line);

// The messages of the ordering paths.
QString ClearedMessage(const QString& departmentName, const QString& requestSentence);
// The cleared message of a department's orders, as its exam list or its line of the other departments shows
// it (the line gives the name where the table names none).
QString DepartmentClearedMessage(const QString& department, const QString& departmentLine);
QString CashBasisMessage(const QString& phrase, const QString& closing);
QString BillingStaffClosing();
QString FinalNoticeMessage(const QString& patientName);
QString ClosedAccountMessage();
QString RemoveRowQuestion(const QString& description);

}  // namespace chart
