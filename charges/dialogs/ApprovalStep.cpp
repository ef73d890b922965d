#include "charges/dialogs/ApprovalStep.h"

#include "charges/dialogs/frmConfirmLOAandApprovalNo.h"
#include "charges/posting/ApprovalNumbers.h"

#include "platform/ui/InputBox.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/lookups/PatientLookups.h"
#include "session/settings/clsParameters.h"

namespace charges {

bool AskApprovalNumber(const QString& IdNum, QString& approvalNumber)
{
    if (!modGlobals::Trap([&] { approvalNumber = StoredApprovalNumber(IdNum); }))
        return false;
    // A number the server could not keep is named and asked again, what was typed proposed for the correction.
    for (;;) {
        approvalNumber = ui::InputBox(nullptr, QString(), QStringLiteral("Approval Number"), approvalNumber);
        if (approvalNumber.trimmed().isEmpty())
            break;
        QString refused;
        if (!modGlobals::Trap([&] {
                refused = modGlobals::SavedBoxesRefusal(session::Db(), LoaBoxes({{}, approvalNumber}, {}, QStringLiteral("Approval Number")));
            }))
            return false;
        if (refused.isEmpty())
            return true;
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), refused);
    }
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
               QStringLiteral("Please enter 'Approval Number' and click ok for verification."));
    return false;
}

LoaStep ERCheckLOAandApproval(const QString& HospNum, const QString& IdNum, const session::Signer& signer, QString& approvalNumber,
                              const modGlobals::VisitGuard& guard)
{
    if (!IdNum.trimmed().endsWith(u'B') || !session::Switches().ShowApprovalNo())
        return LoaStep::NotAsked;
    if (!session::Switches().ERCheckLOAandApproval())
        return AskApprovalNumber(IdNum, approvalNumber) ? LoaStep::ApprovalEntered : LoaStep::Stopped;
    if (modGlobals::HasLOAAndApprovalNo(HospNum, IdNum))
        return LoaStep::Confirmed;
    frmConfirmLOAandApprovalNo::Show(HospNum, IdNum, signer, guard);
    return modGlobals::HasLOAAndApprovalNo(HospNum, IdNum) ? LoaStep::Confirmed : LoaStep::Stopped;
}

}  // namespace charges
