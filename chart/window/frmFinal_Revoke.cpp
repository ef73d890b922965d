// Taking pending requests back from tab 1: one by double click, or every ticked row with "Revoke" when
// the station revokes several at a time.
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "chart/ordering/RequestStatusData.h"
#include "chart/window/frmFinal.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/RequestChecks.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/settings/clsParameters.h"
#include "session/shared/access/UserRights.h"

namespace chart {

namespace {

constexpr int kRevokePendingGrid = 1;
constexpr int kItemColumn = 1;
constexpr int kDeptColumn = 3;
constexpr int kRequestNumColumn = 12;

QString Cell(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

bool IsLaboratoryRow(const QTableWidget& grid, int row)
{
    return Cell(grid, row, kDeptColumn).trimmed() == QLatin1String("LB");
}

void RefuseLaboratoryCancellation()
{
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
               QStringLiteral("Sorry, cancellation of laboratory requests was disabled by your administrator.\r\n\r\n"
                              "Please notify the laboratory department to do the cancellation instead."));
}

// Signs the revocation in cancellation mode; the signed user must hold the right to cancel requests, and
// the reason given must be one the requests can keep (named with its box otherwise, before any request is
// taken back). The signer, with the reason, when all hold; nobody otherwise.
session::Signer ValidateCanceller(const QString& refusal)
{
    const session::Signer signer = frmTransaction_UserValidation::AskToCancel();
    if (signer.EmployeeCode.isEmpty())
        return {};
    if (!modGlobals::HasUserRight(modGlobals::Rights::CancelRequests, signer.EmployeeCode)) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), refusal);
        return {};
    }
    if (!modGlobals::SavedBoxesFit(data::RevocationReasonBoxes(signer.Remarks)))
        return {};
    return signer;
}

// The logged-in user's right to cancel requests, asked before anything else; a refusal is told.
bool LoggedInUserMayCancel(const QString& refusal)
{
    bool allowed = false;
    if (!modGlobals::Trap([&] { allowed = modGlobals::HasUserRight(modGlobals::Rights::CancelRequests, QString()); }))
        return false;
    if (!allowed)
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), refusal);
    return allowed;
}

// What the click checked of the request (neither processed nor revoked), read again inside the revocation's
// transaction; the item is named as the status check names it.
modGlobals::VisitGuard RequestRevocationGuard(const QString& idNum, const QString& requestNum, const QString& item)
{
    const QString named = item.isEmpty() ? QStringLiteral("Item(s)/exam(s) requested") : item;
    modGlobals::VisitGuard guard{idNum.trimmed(), {}};
    guard.Check(modGlobals::VisitState::RequestClosed,
                {ui::Icon::Information, QStringLiteral("Notification"),
                 named + QStringLiteral(" has been processed or revoked at another workstation meanwhile. It was not revoked.")},
                requestNum);
    return guard;
}

const QString kRevokeRefusal = QStringLiteral("Sorry, you don't have access right to revoke requests.");
const QString kCancelRefusal = QStringLiteral("Sorry, you don't have access right to cancel requests.");

}  // namespace

void frmFinal::SetRevokeMarkColumn()
{
    QTableWidget& grid = *mshflexProcessed[kRevokePendingGrid];
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (Cell(grid, row, kRequestNumColumn).trimmed().isEmpty())
            continue;
        auto* mark = new QTableWidgetItem;
        mark->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        mark->setCheckState(Qt::Unchecked);
        grid.setItem(row, 0, mark);
    }
    if (grid.rowCount() > 0)
        grid.setCurrentCell(0, 1);
}

void frmFinal::ToggleRevokeMark(int row)
{
    EnsureTabPage(kTabRequestStatus);
    QTableWidgetItem* mark = mshflexProcessed[kRevokePendingGrid]->item(row, 0);
    if (!mark || !(mark->flags() & Qt::ItemIsUserCheckable))
        return;
    mark->setCheckState(mark->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

bool frmFinal::NoRevokeMarked() const
{
    if (pageWaits_[kTabRequestStatus])
        return true;
    const QTableWidget& grid = *mshflexProcessed[kRevokePendingGrid];
    for (int row = 0; row < grid.rowCount(); ++row)
        if (grid.item(row, 0) && grid.item(row, 0)->checkState() == Qt::Checked)
            return false;
    return true;
}

void frmFinal::cmdRevoke_Click()
{
    EnsureTabPage(kTabRequestStatus);
    QTableWidget& grid = *mshflexProcessed[kRevokePendingGrid];
    if (NoRevokeMarked()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Please select items to revoke."));
        return;
    }
    QList<int> ticked;
    for (int row = 0; row < grid.rowCount(); ++row)
        if (grid.item(row, 0) && grid.item(row, 0)->checkState() == Qt::Checked)
            ticked << row;
    // Every ticked row is tested, not only the last one clicked.
    if (session::Switches().DisableLBCancellation())
        for (int row : ticked)
            if (IsLaboratoryRow(grid, row)) {
                RefuseLaboratoryCancellation();
                return;
            }
    if (!LoggedInUserMayCancel(kRevokeRefusal))
        return;
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                   QStringLiteral("Are you sure you want to revoke the selected items?")) != ui::Button::Yes)
        return;
    session::Signer canceller;
    if (!modGlobals::Trap([&] { canceller = ValidateCanceller(kRevokeRefusal); }) || !canceller.Signed())
        return;
    modGlobals::Trap([&] {
        for (int row : ticked) {
            const QString requestNum = Cell(grid, row, kRequestNumColumn).trimmed();
            QString item = Cell(grid, row, kItemColumn);
            if (modGlobals::ShowRequestStatusMessage(requestNum, item)) {
                grid.item(row, 0)->setCheckState(Qt::Unchecked);
                continue;
            }
            try {
                data::RevokeRequest(RequestRevocationGuard(txtID->text(), requestNum, item), requestNum, canceller.EmployeeCode, canceller.Remarks);
            } catch (const modGlobals::VisitRefused& refused) {
                // Processed or revoked since the status check: told, and the next ticked row is handled.
                refused.Show();
                grid.item(row, 0)->setCheckState(Qt::Unchecked);
            }
        }
        Get_CanPenProc();
    });
}

void frmFinal::mshflexProcessed_DblClick(int index, int row)
{
    EnsureTabPage(kTabRequestStatus);
    if (session::Switches().MultiRevokePending())
        return;
    if (index != kRevokePendingGrid) {
        Get_CanPenProc();
        return;
    }
    QTableWidget& grid = *mshflexProcessed[kRevokePendingGrid];
    const QString requestNum = Cell(grid, row, kRequestNumColumn).trimmed();
    if (requestNum.isEmpty())
        return;
    if (session::Switches().DisableLBCancellation() && IsLaboratoryRow(grid, row)) {
        RefuseLaboratoryCancellation();
        return;
    }
    if (!LoggedInUserMayCancel(kCancelRefusal))
        return;
    const QString item = Cell(grid, row, kItemColumn);
    const bool finished = modGlobals::Trap([&] {
        QString noItem;
        if (!modGlobals::ShowRequestStatusMessage(requestNum, noItem) &&
            ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                       QStringLiteral("Are you sure you want to cancel ") + item + QStringLiteral("?")) == ui::Button::Yes)
            if (const session::Signer canceller = ValidateCanceller(kCancelRefusal); canceller.Signed()) {
                try {
                    data::RevokeRequest(RequestRevocationGuard(txtID->text(), requestNum, noItem), requestNum, canceller.EmployeeCode,
                                        canceller.Remarks);
                } catch (const modGlobals::VisitRefused& refused) {
                    refused.Show();
                }
            }
    });
    if (finished)
        Get_CanPenProc();
}

}  // namespace chart
