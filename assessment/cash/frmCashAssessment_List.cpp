// The list of cash assessments entered: its rows with their status, a click that readies Reprint and
// Revoke (and in bulk mode ticks lines), one line revoked by a double click, Enter or Revoke, every ticked
// line revoked at once, and the slip printed again.
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>

#include "assessment/AssessmentHeader.h"
#include "assessment/AssessmentListColumns.h"
#include "assessment/AssessmentSaveSteps.h"
#include "assessment/core/AssessmentData.h"
#include "assessment/core/AssessmentSave.h"
#include "assessment/core/AssessmentSlip.h"
#include "assessment/core/AssessmentStatus.h"
#include "assessment/cash/frmCashAssessment.h"
#include "charges/posting/RevocationApproval.h"
#include "charges/window/PostedChargesModel.h"
#include "components/login/CurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/db/Dates.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/ValueConversions.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/lookups/PatientLookups.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/lists/GridBinding.h"
#include "session/shared/access/UserRights.h"
#include "platform/ui/FormConstants.h"

namespace assessment {

namespace {

using ui::kNotification;
const QString kRevocationProcedure = QStringLiteral("STATION..sp_Nurse_Revoke_Assessment");

}  // namespace

// The revocation by the validated user, with the reason given.
AssessmentRevocation frmCashAssessment::Revocation(const session::Signer& signer, const QString& reason) const
{
    return SignedRevocation(frame3->txtId->text(), kRevocationProcedure, signer, reason);
}

bool frmCashAssessment::BulkRevocation() const
{
    const auto& params = session::Switches();
    return params.MultiCancelChargeAssess() &&
           (!params.MultiCancelChargeSuperVisor() || modGlobals::HasUserRight(modGlobals::Rights::Supervisor, {}));
}

db::Recordset frmCashAssessment::StatusRows() const
{
    return data::AssessmentStatus(session::Db(), frame3->txtId->text());
}

QList<int> frmCashAssessment::ListWidths() const
{
    return list::WidthsInTwips(BulkRevocation(), session::SiteSettings().IsShowAmount);
}

void frmCashAssessment::ListLoaded(bool rows)
{
    if (rows)
        cmdOption[1]->setVisible(true);
    if (session::Switches().MultiCancelChargeAssess())
        DrawCheckColumn();
}

void frmCashAssessment::DrawCheckColumn()
{
    assessmentList->DrawCheckColumn();
    if (assessmentList->rowCount() > 0)
        mshflexList->setCurrentIndex(assessmentList->index(0, list::Key));
}

void frmCashAssessment::mshflexList_Click()
{
    const int row = mshflexList->currentIndex().row();
    cmdOption[1]->setEnabled(StateOfStatus(ListText(row, list::Status)) != AssessmentState::Revoked);
    const bool print = session::SiteSettings().IsPrintChargeSlip;
    if (BulkRevocation()) {
        ToggleRevokeSelection();
        cmdOption[0]->setEnabled(print);
        return;
    }
    cmdOption[1]->setEnabled(true);
    cmdOption[1]->setVisible(true);
    cmdOption[0]->setEnabled(print);
}

// A double click revokes the current line in every mode; Revoke the ticked lines in bulk mode.
void frmCashAssessment::RevokeListLine()
{
    RevokeCurrentLine();
}

void frmCashAssessment::RevokeByOption()
{
    if (BulkRevocation())
        RevokeCheckedLines();
    else
        RevokeCurrentLine();
}

void frmCashAssessment::ToggleRevokeSelection()
{
    const QModelIndex cell = mshflexList->currentIndex();
    if (!cell.isValid() || cell.column() != list::Mark)
        return;
    cmdOption[0]->setEnabled(session::SiteSettings().IsPrintChargeSlip);
    cmdOption[1]->setEnabled(true);
    cmdOption[1]->setVisible(true);
    if (!CanRevokeLine())
        return;
    const int row = cell.row();
    const bool unticked = assessmentList->Mark(row) == charges::PostedChargesModel::kUnticked;
    assessmentList->SetMark(row, unticked ? charges::PostedChargesModel::kTicked : charges::PostedChargesModel::kUnticked);
}

bool frmCashAssessment::CanRevokeLine()
{
    const int row = CurrentListRow(*this);
    if (row < 0)
        return false;
    const QString refusal = RevocationRefusal(StateOfStatus(ListText(row, list::Status)), ListText(row, list::Description));
    if (refusal.isEmpty())
        return true;
    ui::Notify(ui::Icon::Warning, kNotification, refusal);
    return false;
}

bool frmCashAssessment::NoLineChecked() const
{
    for (int row = 0; row < assessmentList->rowCount(); ++row)
        if (assessmentList->Mark(row) == charges::PostedChargesModel::kTicked)
            return false;
    return true;
}

// One line, as the list shows it: the user who signs gives the reason; no right is asked of that user.
void frmCashAssessment::RevokeCurrentLine()
{
    if (!CanRevokeLine())
        return;
    const int row = mshflexList->currentIndex().row();
    const RevokedAssessmentLine line{ListText(row, list::Key), ListText(row, list::Description)};
    session::Signer signer;
    {
        revoking_ = true;
        const auto refillAgain = qScopeGuard([this] { revoking_ = false; });
        signer = SignedForRevocation();
        if (!signer.Signed())
            return;
    }
    AssessmentRevocation revocation = Revocation(signer, signer.Remarks);
    revocation.lines = {line};
    if (!RevokedOrRefused(revocation)) {
        LoadAssessmentStatus();
        return;
    }
    ui::Notify(ui::Icon::Information, kNotification, line.name + QStringLiteral(" successfully revoked."));
    LoadAssessmentStatus();
}

// Every ticked line, all or none, by a user holding the right to revoke, with a supervisor where the
// hospital asks for one; the reason typed is the one sent, and the supervisor goes in the log.
void frmCashAssessment::RevokeCheckedLines()
{
    if (NoLineChecked()) {
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Please select items to revoke."));
        return;
    }
    if (modGlobals::IsAccountClosed(true, frame3->txtId->text().trimmed()))
        return;
    cmdOption[0]->setEnabled(false);
    std::optional<session::Signer> signer;
    std::optional<session::Approval> supervisor;
    {
        revoking_ = true;
        const auto refillAgain = qScopeGuard([this] { revoking_ = false; });
        signer = charges::ValidateRevoker(QStringLiteral("Selected charges will not be revoked. \r\nAre you sure you want to revoke this charge?"));
        if (!signer || !charges::SignerMayRevokeCharges(*signer))
            return;
        // The reason is typed with the signature: the supervisor is not asked for one the lines cannot keep.
        if (!ReasonFits(signer->Remarks))
            return;
        supervisor = charges::SupervisorApprovesRevocation(
            QStringLiteral("Selected charge(s) were not revoked. \r\nAre you sure you want to revoke this charge?"), ui::Icon::Question);
        if (!supervisor)
            return;
    }
    AssessmentRevocation revocation = Revocation(*signer, signer->Remarks);
    revocation.supervisor = supervisor->EmployeeCode;
    // The closed account checked before the signatures, read again inside the revocation's transaction.
    revocation.guard.idNum = frame3->txtId->text().trimmed();
    revocation.guard.Check(modGlobals::VisitState::AccountClosed, modGlobals::AccountClosedWords());
    for (int row = 0; row < assessmentList->PostedRows(); ++row)
        if (assessmentList->Mark(row) == charges::PostedChargesModel::kTicked)
            revocation.lines.append({ListText(row, list::Key), ListText(row, list::Description)});
    if (!RevokedOrRefused(revocation, QStringLiteral("\n\nNo assessment was revoked.")))
        return;
    ui::Notify(ui::Icon::Information, kNotification, QStringLiteral(" Successfully revoked."));
    LoadAssessmentStatus();
}

void frmCashAssessment::ReprintAssessment()
{
    const int row = CurrentListRow(*this);
    if (row < 0)
        return;
    SignedBy = ValidateReprinter();
    if (!SignedBy.Signed())
        return;
    if (!session::SiteSettings().IsPrintChargeSlip)
        return;
    PrintAssessmentSlip(ReprintedSlip(row), QStringLiteral("Reprint Assessment Slip"));
}

}  // namespace assessment
