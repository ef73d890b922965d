// The posted-charges list's revocation lines in red, and the revocation of every ticked line at once: the
// tick column, its verification, and the ticked lines written in one transaction.
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>

#include "charges/posting/LineRevocation.h"
#include "charges/window/OpenChargePosting.h"
#include "charges/window/PostedChargesModel.h"
#include "charges/posting/RevocationApproval.h"
#include "charges/posting/RevocationData.h"
#include "charges/window/frmCharge.h"
#include "components/personfinder/Values.h"
#include "platform/ui/MsgBox.h"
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

using ui::kNotification;

}  // namespace

void frmCharge::MarkRevokedRows()
{
    postedCharges->MarkRevokedRows();
}

bool frmCharge::BulkRevocation() const
{
    const auto& params = session::Switches();
    return params.MultiCancelChargeAssess() &&
           (!params.MultiCancelChargeSuperVisor() || modGlobals::HasUserRight(modGlobals::Rights::Supervisor, {}));
}

void frmCharge::DrawCheckColumn()
{
    postedCharges->DrawCheckColumn();
    if (postedCharges->rowCount() > 0)
        mshflexList->setCurrentIndex(postedCharges->index(0, 1));
}

void frmCharge::ToggleRevokeSelection()
{
    const QModelIndex cell = mshflexList->currentIndex();
    if (!cell.isValid() || cell.column() != 0)
        return;
    cmdOption[0]->setEnabled(session::SiteSettings().IsPrintChargeSlip);
    cmdOption[1]->setVisible(true);
    cmdOption[1]->setEnabled(true);
    const int row = cell.row();
    if (!CanRevokeLine(txtId->text().trimmed(), postedCharges->Text(row, 2).trimmed(), postedCharges->Text(row, 6).trimmed(),
                       postedCharges->Text(row, 1).trimmed()))
        return;
    const bool ticked = postedCharges->Mark(row) == PostedChargesModel::kTicked;
    postedCharges->SetMark(row, ticked ? PostedChargesModel::kUnticked : PostedChargesModel::kTicked);
}

bool frmCharge::NoLineChecked() const
{
    for (int row = 0; row < postedCharges->rowCount(); ++row)
        if (postedCharges->Mark(row) == PostedChargesModel::kTicked)
            return false;
    return true;
}

bool frmCharge::CanRevokeLine(const QString& IdNum, const QString& itemCode, const QString& chargeSlip, const QString& dept)
{
    std::optional<double> amount;
    // A line the server could not answer for is not allowed: its tick stays as it was.
    if (!modGlobals::Trap([&] { amount = data::RemainingAmount(session::Db(), IdNum, itemCode, chargeSlip, dept); }))
        return false;
    if (!amount) {
        ui::Notify(ui::Icon::Critical, kNotification, QStringLiteral("This charge is already revoked."));
        return false;
    }
    if (*amount <= 0 && !ZeroAmountRevocable(dept)) {
        ui::Notify(ui::Icon::Critical, kNotification, QStringLiteral("Can't revoke this charge. The Total Amount is already zero(0)."));
        return false;
    }
    return true;
}

RevocationLine frmCharge::LineToRevoke(int row) const
{
    return RevocationLineOf([&](int column) { return postedCharges->Text(row, column); });
}

RevocationContext frmCharge::RevocationNow(const session::Signer& signer, const session::Approval& supervisor) const
{
    const auto& app = session::App();
    const QString patientType = PersonFinder::PatientTypeOf(txtId->text());
    return {txtPno->text().trimmed(),
            txtId->text().trimmed(),
            patientType,
            txtRoom->text(),
            ChargingStationOf(patientType, txtId->text().trimmed()),
            signer.EmployeeCode,
            supervisor.EmployeeCode,
            RevocationRemarks(signer, supervisor),
            app.session.ServerNow,
            QDateTime(),
            true,
            false,
            ChargeRevocationGuard(txtId->text())};
}

void frmCharge::RevokeCheckedLines()
{
    if (NoLineChecked()) {
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Please select items to revoke."));
        return;
    }
    bool closed = true;
    if (!modGlobals::Trap([&] { closed = modGlobals::IsAccountClosed(true, txtId->text().trimmed()); }) || closed)
        return;
    cmdOption[0]->setEnabled(false);
    std::optional<session::Signer> signer;
    std::optional<session::Approval> supervisor;
    {
        revoking_ = true;
        const auto refillAgain = qScopeGuard([this] { revoking_ = false; });
        signer = ValidateRevoker();
        if (!signer || !SignerMayRevokeCharges(*signer))
            return;
        supervisor = SupervisorApprovesRevocation(
            QStringLiteral("Selected charge(s) were not revoked. \r\nAre you sure you want to revoke this charge?"), ui::Icon::Question);
        if (!supervisor)
            return;
    }

    QList<RevocationLine> lines;
    for (int row = 0; row < postedCharges->PostedRows(); ++row)
        if (postedCharges->Mark(row) == PostedChargesModel::kTicked)
            lines.append(LineToRevoke(row));
    // The reason goes with the lines to billing: one it cannot keep is named, and nothing is revoked.
    if (!modGlobals::SavedBoxesFit(RevocationReasonBoxes(lines, RevocationRemarks(*signer, *supervisor))))
        return;
    bool committed = false;
    try {
        modGlobals::RefreshServerDate();
        RevocationContext context = RevocationNow(*signer, *supervisor);
        context.ZeroLinesRevocable = true;
        RevokeLinesTogether(session::Db(), lines, context);
        committed = true;
    } catch (const modGlobals::VisitRefused& refused) {
        // Billing cleared or closed the account while the user signed: nothing was revoked, the ticks stay.
        refused.Show();
    } catch (const LineNotRevocable& refused) {
        ui::Notify(ui::Icon::Critical, kNotification,
                   QString::fromStdString(refused.what()) + QStringLiteral("\n\nNo charge was revoked."));
    } catch (...) {
        modGlobals::ShowErrorMessage();
    }
    if (committed)
        modGlobals::Trap([this] { Get_Charges(); });
}

}  // namespace charges
