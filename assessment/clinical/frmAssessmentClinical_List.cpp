// The list of the visit's clinical assessments: a click readies Reprint and Revoke; a double click, Enter
// (as the note under the list says) or Revoke revokes the current line after the question, the signer's
// reason and right; Reprint prints the slip of the line's assessment again with its remark text.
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
#include "assessment/clinical/frmAssessmentClinical.h"
#include "charges/posting/RevocationApproval.h"
#include "charges/window/PostedChargesModel.h"
#include "platform/db/Connection.h"
#include "platform/db/Dates.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/ValueConversions.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/access/UserRights.h"
#include "platform/ui/FormConstants.h"

namespace assessment {

namespace {

using ui::kNotification;

}  // namespace

db::Recordset frmAssessmentClinical::StatusRows() const
{
    return data::ClinicalAssessmentStatus(session::Db(), frame3->txtId->text());
}

QList<int> frmAssessmentClinical::ListWidths() const
{
    return list::ClinicalWidthsInTwips(session::SiteSettings().IsShowAmount);
}

void frmAssessmentClinical::ListLoaded(bool rows)
{
    if (rows)
        cmdOption[1]->setVisible(true);
}

void frmAssessmentClinical::mshflexList_Click()
{
    cmdOption[0]->setEnabled(session::SiteSettings().IsPrintChargeSlip);
    cmdOption[1]->setEnabled(true);
}

void frmAssessmentClinical::RevokeListLine()
{
    RevokeAssessment();
}

void frmAssessmentClinical::RevokeAssessment()
{
    const int row = CurrentListRow(*this);
    if (row < 0)
        return;
    if (const QString refusal = ClinicalRevocationRefusal(ListText(row, list::Status)); !refusal.isEmpty()) {
        ui::Notify(ui::Icon::Warning, kNotification, refusal);
        return;
    }
    const RevokedAssessmentLine line{ListText(row, list::Key), ListText(row, list::Description)};
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                   QStringLiteral("Are you sure you want to revoke ") + line.name + QStringLiteral("?")) != ui::Button::Yes) {
        LoadAssessmentStatus();
        return;
    }
    std::optional<session::Signer> signer;
    {
        revoking_ = true;
        const auto refillAgain = qScopeGuard([this] { revoking_ = false; });
        signer = charges::ValidateRevoker(QStringLiteral("Selected assessment was not revoked! \r\nAre you sure you want to revoke this assessment?"));
        if (!signer)
            return;
    }
    if (!modGlobals::HasUserRight(modGlobals::Rights::RevokeCharges, signer->EmployeeCode)) {
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Sorry, you don't have access right to revoke assessments."));
        return;
    }
    AssessmentRevocation revocation =
        SignedRevocation(frame3->txtId->text(), QStringLiteral("STATION..sp_Nurse_Revoke_Assessment"), *signer, signer->Remarks);
    revocation.lines = {line};
    revocation.statusList = [idNum = revocation.account](db::Connection& conn) { return data::ClinicalAssessmentStatus(conn, idNum); };
    revocation.refusalOf = [](const QString& status, const QString&) { return ClinicalRevocationRefusal(status); };
    if (!RevokedOrRefused(revocation)) {
        LoadAssessmentStatus();
        return;
    }
    ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Assessment successfully revoked."));
    cmdOption[1]->setEnabled(false);
    LoadAssessmentStatus();
}

void frmAssessmentClinical::ReprintAssessment()
{
    const int row = CurrentListRow(*this);
    if (row < 0)
        return;
    if (ClinicalStatusRevoked(ListText(row, list::Status))) {
        ui::Notify(ui::Icon::Warning, kNotification, QStringLiteral("Can't reprint this asssessment. It is already been REVOKED."));
        return;
    }
    SignedBy = ValidateReprinter();
    if (!SignedBy.Signed() || !session::SiteSettings().IsPrintChargeSlip)
        return;
    const QString number = ListText(row, list::Number).trimmed();
    QList<std::pair<QString, QString>> remarks;
    for (int other = 0; other < assessmentList->PostedRows(); ++other)
        if (ListText(other, list::Number).trimmed() == number)
            remarks.append({ListText(other, list::Department), ListText(other, list::Remarks)});
    AssessmentSlipPrint slip = ReprintedSlip(row);
    slip.remarks = session::Switches().AssessmentRemarksPerColumn() ? QString() : AssessmentRemarkText(remarks);
    PrintAssessmentSlip(slip, QStringLiteral("Reprint Assessment Slip"), true);
}

}  // namespace assessment
