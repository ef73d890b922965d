#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// User rights: each guarded command tests one numbered right when it is chosen and refuses with its
// own message. A user's rights are one text in STATION..tbNurseUserRights, each code after a bar
// ("|1|2|14|29"); menus are never hidden by rights.
namespace modGlobals {

// Whose rights a command tests.
enum class RightHolder {
    LoggedInUser,       // the command passes an empty employee
    ValidatedUser,      // the command passes ValidatedEmployeeCode, the user just signed in for it
    ValidatedUserOnly,  // as ValidatedUser; an empty employee is never taken for the logged-in user
};

struct UserRight {
    QString code;
    QString name;
    QStringList refusals;  // the messages of the commands that test it
    RightHolder holder;
};

// The codes the program tests, with their names and refusal messages.
const QList<UserRight>& UserRights();
// The right with that code; nullptr for a code the program does not test.
const UserRight* FindUserRight(const QString& code);

// The codes by name, for the commands that test them.
namespace Rights {
inline const QString RequestOrders = QStringLiteral("1");
inline const QString CancelRequests = QStringLiteral("2");
inline const QString PostCharges = QStringLiteral("3");
inline const QString DietAndDischargeOrder = QStringLiteral("6");
inline const QString AssessmentEntry = QStringLiteral("9");
inline const QString ViewResults = QStringLiteral("10");
inline const QString ProfileAndClinicalSummary = QStringLiteral("11");
inline const QString ReceivableEntry = QStringLiteral("13");
inline const QString ERRegistration = QStringLiteral("14");
inline const QString ERResultEntry = QStringLiteral("15");
inline const QString DetailedIncomeReport = QStringLiteral("18");
inline const QString ViewSOA = QStringLiteral("19");
inline const QString SummaryIncomeReport = QStringLiteral("21");
inline const QString RevokeCharges = QStringLiteral("22");
inline const QString ViewVitalSigns = QStringLiteral("24");
inline const QString ClinicalOperation = QStringLiteral("25");
inline const QString BuildFile = QStringLiteral("26");
inline const QString Supervisor = QStringLiteral("29");
inline const QString HCPTemplates = QStringLiteral("31");
inline const QString UserLogs = QStringLiteral("32");
inline const QString SaveClinicalOperation = QStringLiteral("36");
inline const QString ResetClinicalOperation = QStringLiteral("37");
inline const QString RevokePackages = QStringLiteral("38");
inline const QString EditPatientRecord = QStringLiteral("39");
inline const QString RevokeRegistration = QStringLiteral("40");
}  // namespace Rights

// Whether the rights text grants the code: the text is split at every bar, the piece before the first
// bar is never a right, and each further piece is compared trimmed, exactly, with the trimmed code.
// A text shorter than two characters grants nothing.
bool RightsTextGrants(const QString& rightsText, const QString& code);

// Whether the employee holds the right, read afresh from the server. An empty employee means the
// logged-in user, except for right "26", which only a named employee holds. A database error reaches
// the caller.
bool HasUserRight(const QString& code, const QString& employee);

// Whether the logged-in user holds the right; without it the user is told the right's own refusal in an
// information box of that title. A database error shows the error box and counts as refused.
bool UserMay(const QString& code, const QString& title = QStringLiteral("Notification"));

}  // namespace modGlobals
