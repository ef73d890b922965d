#include "charges/posting/RevocationApproval.h"

#include "platform/ui/MsgBox.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmSupervisorAccessCode.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/settings/HospitalSettings.h"
#include "session/shared/access/UserRights.h"

namespace charges {

bool SupervisorApprovesRevocation(const QString& notRevokedQuestion, ui::Icon questionIcon, const QString& questionTitle)
{
    auto& dialogs = session::App().dialogs;
    if (!session::SiteSettings().IsAllowSupervisorCodeForCancellationOfCharges) {
        dialogs.SupervisorEmployeeCode.clear();
        return true;
    }
    for (;;) {
        frmSupervisorAccessCode::Instance().Show();
        if (!dialogs.SupervisorEmployeeCode.trimmed().isEmpty())
            return true;
        if (ui::MsgBox(questionIcon, ui::Buttons::YesNo, questionTitle, notRevokedQuestion) != ui::Button::Yes)
            return false;
    }
}

bool ValidateRevoker(const QString& notRevokedQuestion)
{
    auto& dialogs = session::App().dialogs;
    for (;;) {
        frmTransaction_UserValidation::Instance().ShowToCancel();
        if (!dialogs.ValidatedEmployeeCode.isEmpty())
            return true;
        if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), notRevokedQuestion) != ui::Button::Yes)
            return false;
    }
}

void ForgetRevocationSignatures()
{
    auto& dialogs = session::App().dialogs;
    dialogs.ValidatedEmployeeCode.clear();
    dialogs.SupervisorEmployeeCode.clear();
    dialogs.ValidationRemarks.clear();
}

bool SignerMayRevokeCharges()
{
    if (modGlobals::HasUserRight(modGlobals::Rights::RevokeCharges, session::App().dialogs.ValidatedEmployeeCode))
        return true;
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Sorry, you don't have access right to revoke charges."));
    return false;
}

}  // namespace charges
