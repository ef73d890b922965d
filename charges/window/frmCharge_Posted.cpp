// The posted list of Post Charges: a click readies Reprint and Revoke, a double click or Enter revokes
// the current line (as the note under the list tells the user), Reprint prints a posted slip again. With
// bulk revocation on, the clicks tick lines and Revoke takes every ticked line instead.
#include <QLineEdit>
#include <QScopeGuard>
#include <QPushButton>
#include <QKeyEvent>
#include <QTableView>

#include "charges/posting/ChargeSlipPrint.h"
#include "charges/posting/LineRevocation.h"
#include "charges/window/PostedChargesModel.h"
#include "charges/posting/RevocationApproval.h"
#include "charges/posting/RevocationData.h"
#include "charges/posting/SlipSaveData.h"
#include "charges/window/frmCharge.h"
#include "components/login/CurrentUser.h"
#include "platform/db/Dates.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/ValueConversions.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/lookups/PatientLookups.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/shared/access/UserRights.h"
#include "platform/ui/FormConstants.h"

namespace charges {

namespace {

// The posted list's columns as its rows hold them.
namespace posted {
enum Column { Department = 1, ItemCode, Description, Quantity, Amount, SlipNumber, SlipDate, PostedBy, Location, PackageId };
}

using ui::kNotification;

// Enter on the list does what a double click does.
class EnterKey : public QObject {
public:
    EnterKey(QObject* parent, std::function<void()> onEnter) : QObject(parent), onEnter_(std::move(onEnter)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                onEnter_();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onEnter_;
};

bool AskYes(const QString& text)
{
    return ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), text) == ui::Button::Yes;
}

}  // namespace

void frmCharge::ConnectPostedList()
{
    connect(mshflexList, &QTableView::clicked, this, [this] { modGlobals::Trap([this] { mshflexList_Click(); }); });
    connect(mshflexList, &QTableView::doubleClicked, this, [this] { modGlobals::Trap([this] { mshflexList_DblClick(); }); });
    mshflexList->installEventFilter(new EnterKey(mshflexList, [this] { modGlobals::Trap([this] { mshflexList_DblClick(); }); }));
    for (int i = 0; i < int(cmdOption.size()); ++i)
        connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { modGlobals::Trap([this, i] { cmdOption_Click(i); }); });
}

void frmCharge::mshflexList_Click()
{
    cmdOption[0]->setEnabled(session::SiteSettings().IsPrintChargeSlip);
    if (BulkRevocation()) {
        ToggleRevokeSelection();
        return;
    }
    cmdOption[1]->setEnabled(true);
    cmdOption[1]->setVisible(true);
}

void frmCharge::mshflexList_DblClick()
{
    if (BulkRevocation()) {
        mshflexList_Click();
        return;
    }
    RevokeCharge();
}

void frmCharge::cmdOption_Click(int index)
{
    if (index == 0) {
        ReprintChargeSlip();
        return;
    }
    if (BulkRevocation()) {
        RevokeCheckedLines();
        return;
    }
    RevokeCharge();
}

void frmCharge::ReprintChargeSlip()
{
    if (!session::SiteSettings().IsPrintChargeSlip)
        return;
    const int row = mshflexList->currentIndex().row();
    if (row < 0 || postedCharges->Text(row, posted::SlipNumber).trimmed().isEmpty())
        return;
    session::Signer signer;
    if (session::Switches().NoValidationReprinting()) {
        const auto& user = *session::App().session.CurrentUser;
        signer = {user.EmployeeCode(), user.EmployeeName(), {}};
        frmTransaction_UserValidation::KeepAsValidated(signer);
    } else {
        signer = frmTransaction_UserValidation::Ask();
    }
    if (signer.EmployeeCode.trimmed().isEmpty())
        return;
    const QString slipNumber = postedCharges->Text(row, posted::SlipNumber).trimmed();
    data::ReprintChargeSlip(session::Db(), slipNumber);
    const SlipPaper paper = AskSlipPaper(QStringLiteral("Reprint Charge Slip! [YES] Preprinted Form [NO] Blank Paper"),
                                         QStringLiteral("Notification"));
    const QString postedBy = postedCharges->Text(row, posted::PostedBy);
    ChargeSlipPrint slip = SlipOfHeader(slipNumber, paper);
    slip.dateText = modGlobals::checks::UsDateTime(db::dates::Parse(postedCharges->Text(row, posted::SlipDate).trimmed()));
    slip.userName = signer.EmployeeName;
    slip.postedBy = postedBy;
    slip.signedBy = postedBy;
    slip.copy = QStringLiteral("REPRINTED COPY");
    PrintChargeSlip(slip, paper, QStringLiteral("Reprint ChargeSlip"));
}

// The revocation of the list's current line: the package guards, what is left of the line, the question,
// the user who signs (holding the right to revoke, and at KORBY the right to revoke a package line), the
// supervisor where one is asked; then the reversal in one transaction.
void frmCharge::RevokeCharge()
{
    if (modGlobals::IsAccountClosed(true, txtId->text().trimmed()))
        return;
    const int row = mshflexList->currentIndex().row();
    if (row < 0 || row >= postedCharges->PostedRows())
        return;
    const RevocationLine line = LineToRevoke(row);
    const bool package = !line.PackageID.trimmed().isEmpty();
    const bool korby = session::App().site.SiteCode == QLatin1String("KORBY");
    if (session::Switches().NoPackageItemExclude() && package) {
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Sorry, you are not allowed to revoke package items."));
        return;
    }
    if (korby && package && modGlobals::checks::LeadingNumber(line.Amount) == 0) {
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Sorry, this package is already revoked."));
        return;
    }
    cmdOption[0]->setEnabled(false);
    cmdOption[1]->setEnabled(true);
    const std::optional<double> left = data::RemainingAmount(session::Db(), txtId->text().trimmed(), line.ItemID.trimmed(),
                                                             line.ChargeSlip.trimmed(), line.RevenueID.trimmed());
    // Nothing left of the line on the server: it was revoked already, here or at another workstation.
    if (!left) {
        ui::Notify(ui::Icon::Critical, kNotification, QStringLiteral("This charge is already revoked."));
        return;
    }
    if (*left <= 0) {
        ui::Notify(ui::Icon::Critical, kNotification,
                   QStringLiteral("Can't revoke ") + line.Description + QStringLiteral(". The total amount is already zero(0)."));
        return;
    }
    if (!AskYes(QStringLiteral("Are you sure you want to revoke ") + line.Description + QStringLiteral("?")))
        return;
    session::Signer signer;
    std::optional<session::Approval> supervisor;
    {
        revoking_ = true;
        const auto refillAgain = qScopeGuard([this] { revoking_ = false; });
        signer = frmTransaction_UserValidation::AskToCancel();
        if (signer.EmployeeCode.isEmpty())
            return;
        if (!SignerMayRevokeCharges(signer))
            return;
        if (korby && package && !modGlobals::HasUserRight(modGlobals::Rights::RevokePackages, signer.EmployeeCode)) {
            ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Sorry, you are not allowed to revoke packages."));
            return;
        }
        supervisor = SupervisorApprovesRevocation(QStringLiteral("Selected charge was not revoked. \r\nAre you sure you want to revoke this charge?"));
        if (!supervisor)
            return;
    }
    // The reason goes with the line to billing: one it cannot keep is named, and nothing is revoked.
    if (!modGlobals::SavedBoxesFit(RevocationReasonBoxes({line}, RevocationRemarks(signer, *supervisor))))
        return;
    try {
        modGlobals::RefreshServerDate();
        RevokeLinesTogether(session::Db(), {line}, RevocationNow(signer, *supervisor));
    } catch (const modGlobals::VisitRefused& refused) {
        // Billing cleared or closed the account while the user signed: nothing was revoked.
        refused.Show();
        return;
    } catch (const LineNotRevocable& refused) {
        ui::Notify(ui::Icon::Critical, kNotification, QString::fromStdString(refused.what()));
        return;
    }
    ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Item successfully revoked."));
    Get_Charges();
}

}  // namespace charges
