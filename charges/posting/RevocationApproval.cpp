#include "charges/posting/RevocationApproval.h"

#include "platform/ui/MsgBox.h"
#include "session/dialogs/frmSupervisorAccessCode.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/settings/HospitalSettings.h"
#include "session/shared/access/UserRights.h"

namespace charges {

std::optional<session::Approval> SupervisorApprovesRevocation(const QString& notRevokedQuestion, ui::Icon questionIcon,
                                                             const QString& questionTitle)
{
    if (!session::SiteSettings().IsAllowSupervisorCodeForCancellationOfCharges)
        return session::Approval{};
    for (;;) {
        session::Approval approval = frmSupervisorAccessCode::Ask();
        if (!approval.EmployeeCode.trimmed().isEmpty())
            return approval;
        if (ui::MsgBox(questionIcon, ui::Buttons::YesNo, questionTitle, notRevokedQuestion) != ui::Button::Yes)
            return std::nullopt;
    }
}

std::optional<session::Signer> ValidateRevoker(const QString& notRevokedQuestion, ui::Icon questionIcon, const QString& questionTitle)
{
    for (;;) {
        session::Signer signer = frmTransaction_UserValidation::AskToCancel();
        if (signer.Signed())
            return signer;
        if (ui::MsgBox(questionIcon, ui::Buttons::YesNo, questionTitle, notRevokedQuestion) != ui::Button::Yes)
            return std::nullopt;
    }
}

QString RevocationRemarks(const session::Signer& signer, const session::Approval& supervisor)
{
    return supervisor.Given() ? supervisor.Remarks : signer.Remarks;
}

bool SignerMayRevokeCharges(const session::Signer& signer)
{
    if (modGlobals::HasUserRight(modGlobals::Rights::RevokeCharges, signer.EmployeeCode))
        return true;
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Sorry, you don't have access right to revoke charges."));
    return false;
}

}  // namespace charges
