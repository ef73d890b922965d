// The list of walk-in assessments of the last day: a click readies Reprint and Revoke; a double click,
// Enter (as the note under the list says) or Revoke revokes the current line after the signer's
// reason; Reprint shows the line's slip again.
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "assessment/AssessmentListColumns.h"
#include "assessment/AssessmentSaveSteps.h"
#include "assessment/core/AssessmentData.h"
#include "assessment/core/AssessmentSave.h"
#include "assessment/core/AssessmentSlip.h"
#include "assessment/core/AssessmentStatus.h"
#include "assessment/walkin/frmAssessmentEntry.h"
#include "charges/posting/RevocationApproval.h"
#include "charges/window/PostedChargesModel.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "platform/ui/FormConstants.h"

namespace assessment {

namespace {

using ui::kNotification;
const QString kListWalkInAccount = QStringLiteral("CASH");

}  // namespace

db::Recordset frmAssessmentEntry::StatusRows() const
{
    return data::AssessmentStatus(session::Db(), kListWalkInAccount);
}

QList<int> frmAssessmentEntry::ListWidths() const
{
    return list::WalkInWidthsInTwips();
}

// An empty list leaves no line for the options to act on.
void frmAssessmentEntry::ListLoaded(bool rows)
{
    cmdOption[1]->setVisible(true);
    if (!rows)
        for (QPushButton* option : cmdOption)
            option->setEnabled(false);
}

void frmAssessmentEntry::mshflexList_Click()
{
    for (QPushButton* option : cmdOption)
        option->setEnabled(true);
}

void frmAssessmentEntry::RevokeListLine()
{
    RevokeAssessment();
}

// The revocation asks no question and no right: the signer's name and reason go with the line, and the
// line's status is read again before it is revoked.
void frmAssessmentEntry::RevokeAssessment()
{
    const int row = CurrentListRow(*this);
    if (row < 0)
        return;
    if (const QString refusal = WalkInRevocationRefusal(ListText(row, list::Status)); !refusal.isEmpty()) {
        ui::Notify(ui::Icon::Warning, kNotification, refusal);
        return;
    }
    const RevokedAssessmentLine line{ListText(row, list::Key), ListText(row, list::Description)};
    const session::Signer signer = SignedForRevocation();
    if (!signer.Signed())
        return;
    AssessmentRevocation revocation =
        SignedRevocation(kListWalkInAccount, QStringLiteral("PATIENT_DATA..sp_ER_Revoke_Assessment"), signer, signer.Remarks);
    revocation.lines = {line};
    revocation.refusalOf = [](const QString& status, const QString&) { return WalkInRevocationRefusal(status); };
    if (RevokedOrRefused(revocation)) {
        cmdOption[1]->setEnabled(false);
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Assessment was successfully revoked."));
    }
    LoadAssessmentStatus();
}

// Any line, whatever its status, with the name the list shows; the slip carries no visit's account.
void frmAssessmentEntry::ReprintAssessment()
{
    const int row = CurrentListRow(*this);
    if (row < 0)
        return;
    modGlobals::RefreshServerDate();
    const QString number = ListText(row, list::Number).trimmed();
    data::PrintAssessment(session::Db(), number);
    const auto& app = session::App();
    PrintWalkInSlip({number, ListText(row, list::Name).trimmed(), app.session.ServerNow, StationDescription},
                    QStringLiteral("Reprint Assessment Slip"));
}

}  // namespace assessment
