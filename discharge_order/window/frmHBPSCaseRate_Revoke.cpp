// Revoking the order sent final: the question, the validated user with a reason, and the one transaction.
#include <QPushButton>

#include "discharge_order/data/DischargeOrderRevocation.h"
#include "discharge_order/window/GridCells.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/settings/DischargeOrderSettings.h"
#include "session/settings/clsParameters.h"
#include "platform/ui/FormConstants.h"

using namespace discharge_order;

namespace {

using ui::kNotification;
const QString kRevokeQuestion = QStringLiteral("Are you sure you want to revoke the discharge order?");

}  // namespace

QString frmHBPSCaseRate::RevokeQuestion()
{
    const QString site = AtBrlo()
                             ? QStringLiteral("Revoking discharge order will unclear departments so they will be able to perform transactions on patient's account.")
                             : QStringLiteral("Revoking discharge order will also delete entered final diagnosis and professional fees. ");
    return site + QStringLiteral("\n\n") + kRevokeQuestion;
}

void frmHBPSCaseRate::cmdRevoke_Click()
{
    modGlobals::Trap([this] {
        if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, kNotification, RevokeQuestion()) != ui::Button::Yes)
            return;
        session::Signer signer;
        for (;;) {
            signer = frmTransaction_UserValidation::AskToCancel();
            if (signer)
                break;
            // Left with Esc: the nurse gave the revocation up, she typed nothing wrong.
            if (signer.Cancelled)
                return;
            if (ui::MsgBox(ui::Icon::Information, ui::Buttons::YesNo, kNotification,
                           QStringLiteral("You have entered invalid user information. \n") + kRevokeQuestion) != ui::Button::Yes)
                return;
        }
        // The reason is typed with the signature and goes to billing, whose record of it is billing's own: one
        // its column cannot keep, or holding a damaged character, is named, and nothing is revoked.
        if (!modGlobals::SavedBoxesFit(RevocationReasonBoxes(signer.Remarks)))
            return;
        const session::DischargeOrderSettings& settings = session::DischargeOrder();
        RevocationRecord record{IdNum(), signer.EmployeeCode, signer.Remarks, loaded_};
        ChooseRevocationDeletes(record, session::Switches().RetainDataRevokeDischarge(), settings.ERDOrderCaseRate, settings.UseICDNurseDischarge);
        try {
            RevokeDischargeOrder(session::Db(), record);
        } catch (const OrderRefused& refused) {
            ui::Notify(ui::Icon::Critical, kNotification, refused.Text());
            return;
        }
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Discharge order was successfully revoked."));
        accept();
    });
}
