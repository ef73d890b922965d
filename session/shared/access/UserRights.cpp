#include "session/shared/access/UserRights.h"

#include "components/login/CurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"

namespace modGlobals {

namespace {

UserRight Right(const char* code, const char* name, RightHolder holder, std::initializer_list<const char*> refusals)
{
    QStringList texts;
    for (const char* text : refusals)
        texts.append(QString::fromUtf8(text));
    return {QString::fromLatin1(code), QString::fromLatin1(name), texts, holder};
}

}  // namespace

const QList<UserRight>& UserRights()
{
    using H = RightHolder;
    static const QList<UserRight> rights = {
        Right("1", "RightRequestOrders", H::LoggedInUser, {"Sorry, you don't have access right to request Laboratory Exams."}),
        Right("2", "RightCancelRequests", H::LoggedInUser,
              {"Sorry, you don't have access right to revoke requests.", "Sorry, you don't have access right to cancel requests."}),
        Right("3", "RightPostCharges", H::LoggedInUser, {"Sorry, you don't have access right to Post Charges."}),
        Right("6", "RightDietAndDischargeOrder", H::LoggedInUser,
              {"Sorry, you don't have access right to post New Diet.",
               "Sorry, you don't have access right to send clearance/Discharge Order."}),
        Right("9", "RightAssessmentEntry", H::LoggedInUser, {"Sorry, you don't have access right for Assessment Entry."}),
        Right("10", "RightViewResults", H::LoggedInUser, {"Sorry, you don't have access right to View Results."}),
        Right("11", "RightProfileAndClinicalSummary", H::LoggedInUser,
              {"Sorry, you don't have access right to update Patient Profile.",
               "Sorry, you don't have access right to view Clinical Summary."}),
        Right("13", "RightReceivableEntry", H::LoggedInUser, {"Sorry, you don't have access right for Receivable Entry."}),
        Right("14", "RightERRegistration", H::LoggedInUser, {"Sorry, you don't have access right for ER Registration."}),
        Right("15", "RightERResultEntry", H::LoggedInUser, {"Sorry, you don't have access right for ER Result Entry."}),
        Right("18", "RightDetailedIncomeReport", H::LoggedInUser,
              {"Sorry, you don't have access right to view Detailed Income Report."}),
        Right("19", "RightViewSOA", H::LoggedInUser, {"Sorry, you don't have access right to View Statement Of Account."}),
        Right("21", "RightSummaryIncomeReport", H::LoggedInUser,
              {"Sorry, you don't have access right to view Summary Income Report."}),
        Right("22", "RightRevokeCharges", H::ValidatedUser,
              {"Sorry, you don't have access right to revoke charges.", "Sorry, you don't have access right to revoke assessments."}),
        Right("24", "RightViewVitalSigns", H::LoggedInUser, {"Sorry you don't have access right to view Vital Signs."}),
        Right("25", "RightClinicalOperation", H::LoggedInUser, {"Sorry, you don't have access right on Clinical Operation."}),
        Right("26", "RightBuildFile", H::ValidatedUserOnly,
              {"Sorry, you don't have access right for Build File.", "Sorry, you don't have access right for Charge Slip Setting."}),
        // The supervisor window tests the signing-in supervisor's own right; bulk cancellations the logged-in user's.
        Right("29", "RightSupervisor", H::LoggedInUser, {"Sorry, you don't have supervisory rights."}),
        Right("31", "RightHCPTemplates", H::LoggedInUser, {"Sorry, you don't have access right to this function."}),
        Right("32", "RightUserLogs", H::LoggedInUser, {"Sorry, you don't have access right to this function."}),
        Right("36", "RightSaveClinicalOperation", H::ValidatedUser, {"Sorry, you don't have access to save clinical operation."}),
        Right("37", "RightResetClinicalOperation", H::ValidatedUser,
              {"Sorry, you don't have access to reset clinical operations."}),
        Right("38", "RightRevokePackages", H::LoggedInUser, {"Sorry, you are not allowed to revoke packages."}),
        Right("39", "RightEditPatientRecord", H::LoggedInUser, {"You don' have the RIGHTS to EDIT PATIENT RECORD."}),
        Right("40", "RightRevokeRegistration", H::LoggedInUser, {"You don' have the RIGHTS to REVOKE PATIENT REGISTATION."}),
    };
    return rights;
}

const UserRight* FindUserRight(const QString& code)
{
    for (const UserRight& right : UserRights())
        if (right.code == code.trimmed())
            return &right;
    return nullptr;
}

bool RightsTextGrants(const QString& rightsText, const QString& code)
{
    if (rightsText.size() < 2)
        return false;
    const QStringList pieces = rightsText.split(QLatin1Char('|'));
    const QString wanted = code.trimmed();
    for (qsizetype i = 1; i < pieces.size(); ++i)
        if (pieces[i].trimmed() == wanted)
            return true;
    return false;
}

bool HasUserRight(const QString& code, const QString& employee)
{
    QString who = employee.trimmed();
    if (who.isEmpty() && code != Rights::BuildFile) {
        const auto& user = session::App().session.CurrentUser;
        who = user ? user->EmployeeCode().trimmed() : QString();
    }
    db::Recordset rs = session::Db().Open(
        QStringLiteral("SELECT EmployeeRights FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"), {who});
    return RightsTextGrants(rs.Eof() ? QString() : rs.Text(QStringLiteral("EmployeeRights")), code);
}

bool UserMay(const QString& code, const QString& title)
{
    bool granted = false;
    if (!Trap([&] { granted = HasUserRight(code, QString()); }))
        return false;
    if (!granted)
        ui::Notify(ui::Icon::Information, title, FindUserRight(code)->refusals.value(0));
    return granted;
}

}  // namespace modGlobals
