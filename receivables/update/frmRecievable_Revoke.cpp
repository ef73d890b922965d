// The list of charges entered in Receivable Update: a posted line's charge slip reprinted, and a posted
// line revoked in one transaction after the signer and, where the hospital wants one, a supervisor.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "charges/posting/ChargeSlipPrint.h"
#include "charges/posting/LineRevocation.h"
#include "charges/posting/RevocationApproval.h"
#include "charges/posting/RevocationData.h"
#include "charges/posting/SlipSaveData.h"
#include "charges/window/PostedChargesModel.h"
#include "components/login/CurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/db/Dates.h"
#include "platform/ui/MsgBox.h"
#include "receivables/ReceivableGuard.h"
#include "receivables/update/frmRecievable.h"
#include "session/checks/ValueConversions.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/pricing/RateRules.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "platform/ui/FormConstants.h"

namespace receivables {

namespace {

using ui::kNotification;

// The list's columns as the revocation and the reprint read them.
enum ListColumn { SlipNumber = 6, SlipDate = 7, PostedBy = 8 };

}  // namespace

int frmRecievable::PostedRow() const
{
    const int row = mshflexList->currentIndex().row();
    return row >= 0 && row < postedCharges->PostedRows() ? row : -1;
}

void frmRecievable::mshflexList_DblClick()
{
    modGlobals::Trap([this] { RevokeLine(); });
    // Nothing posted is left to reprint or revoke once the list is empty.
    if (postedCharges->PostedRows() == 0) {
        cmdOption[0]->setEnabled(false);
        cmdOption[1]->setEnabled(false);
    }
}

void frmRecievable::RevokeLine()
{
    const int row = PostedRow();
    if (row < 0)
        return;
    const charges::RevocationLine line = charges::RevocationLineOf([&](int column) { return postedCharges->Text(row, column); });
    cmdOption[0]->setEnabled(false);
    cmdOption[1]->setEnabled(true);
    const std::optional<double> left =
        charges::data::RemainingAmount(session::Db(), txtId->text(), line.ItemID, line.ChargeSlip, line.RevenueID);
    if (left && *left <= 0) {
        ui::Notify(ui::Icon::Critical, kNotification, QStringLiteral("Can't revoke this charge. The total amount is already zero."));
        return;
    }
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QApplication::applicationName(),
                   QStringLiteral("Are you sure you want to revoke this charge?")) != ui::Button::Yes)
        return;
    // Only the signer, supervisor and reason given for this revocation stand behind it.
    const std::optional<session::Signer> signer = charges::ValidateRevoker(
        QStringLiteral("Selected item was not be revoked. \r\nAre you sure you want to revoke this charge?"), ui::Icon::Information, kNotification);
    if (!signer || !charges::SignerMayRevokeCharges(*signer))
        return;
    const std::optional<session::Approval> supervisor = charges::SupervisorApprovesRevocation(
        QStringLiteral("Selected charge was not revoked. \r\nAre you sure you want to revoke this charge?"), ui::Icon::Information, kNotification);
    if (!supervisor)
        return;
    // The reason goes with the line to billing: one it cannot keep is named, and nothing is revoked.
    if (!modGlobals::SavedBoxesFit(charges::RevocationReasonBoxes({line}, charges::RevocationRemarks(*signer, *supervisor))))
        return;

    // The stay is the window's own: its number says admission or visit, its header the room.
    const QString idNum = txtId->text().trimmed();
    const bool visit = pricing::IsErVisit(idNum);
    charges::RevocationContext context;
    context.HospNum = txtPno->text();
    context.IdNum = txtId->text();
    context.PatientType = visit ? QStringLiteral("O") : QStringLiteral("I");
    context.Room = txtRoom->text();
    context.ChargingStation = visit ? QStringLiteral("OPD/ER") : txtRoom->text();
    context.ValidatedEmployeeCode = signer->EmployeeCode;
    context.SupervisorEmployeeCode = supervisor->EmployeeCode;
    context.ValidationRemarks = charges::RevocationRemarks(*signer, *supervisor);
    context.ChargeTime = db::dates::Parse(postedCharges->Text(row, SlipDate).trimmed());
    context.WriteStationLog = false;
    context.guard = ReceivableUpdateGuard(idNum);
    context.ServerNow = session::Db().ServerNow();
    session::App().session.ServerNow = context.ServerNow;
    try {
        charges::RevokeLinesTogether(session::Db(), {line}, context);
    } catch (const modGlobals::VisitRefused& refused) {
        // Billing invoiced the account since it was picked: nothing was revoked.
        refused.Show();
        return;
    } catch (const charges::LineAlreadyRevoked&) {
        ui::Notify(ui::Icon::Critical, kNotification, QStringLiteral("This charge is already revoked."));
        Get_Charges();
        return;
    } catch (const charges::LineNotRevocable& refused) {
        ui::Notify(ui::Icon::Critical, kNotification, QString::fromStdString(refused.what()));
        return;
    }
    ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Item successfully revoked."));
    Get_Charges();
}

void frmRecievable::ReprintChargeSlip()
{
    if (!session::SiteSettings().IsPrintChargeSlip)
        return;
    const int row = PostedRow();
    if (row < 0)
        return;
    // Without the validation the logged-in user prints; the program-wide validation stays as it was.
    QString signerCode;
    if (session::Switches().NoValidationReprinting()) {
        signerCode = session::App().session.CurrentUser->EmployeeCode();
    } else {
        signerCode = frmTransaction_UserValidation::Ask().EmployeeCode;
    }
    if (signerCode.trimmed().isEmpty())
        return;
    const QString slipNumber = postedCharges->Text(row, SlipNumber).trimmed();
    charges::data::ReprintChargeSlip(session::Db(), slipNumber);
    const charges::SlipPaper paper =
        charges::AskSlipPaper(QStringLiteral("Reprint Charge Slip! [YES] Preprinted Form [NO] Blank Paper"), QStringLiteral("Confirmation"));
    charges::ChargeSlipPrint slip = SlipOfHeader(slipNumber, paper);
    slip.doctor = txtDoctor2->text();
    slip.dateText = modGlobals::checks::UsDateTime(db::dates::Parse(postedCharges->Text(row, SlipDate).trimmed()));
    slip.userName = session::App().session.CurrentUser->EmployeeName();
    slip.postedBy = slip.signedBy = postedCharges->Text(row, PostedBy).trimmed();
    slip.copy = QStringLiteral("REPRINTED COPY");
    charges::PrintChargeSlip(slip, paper, QStringLiteral("Reprint ChargeSlip"));
}

}  // namespace receivables
