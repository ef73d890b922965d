// The returns window's action button: the signatures, the lines that are ready, the posting (or the return
// requests) in one transaction, the credit memo slip and the reload.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "charges/posting/RevocationApproval.h"
#include "components/drugs/DrugCatalog.h"
#include "medication/returns/ReturnPosting.h"
#include "medication/returns/ReturnRules.h"
#include "medication/returns/ReturnsData.h"
#include "medication/returns/frmReturn.h"
#include "platform/db/Connection.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/lookups/PatientLookups.h"
#include "session/reports/Reports.h"
#include "session/settings/clsParameters.h"
#include "session/shared/database/SchemaHelpers.h"

using namespace medication::returns;

namespace {

const QString kPostedListFormat =
    QStringLiteral("<Charge Slip |<Code |<Product Description |<Qty. Issued |<Qty. Returned|<Stock#|<Amount ");

// A row number as the questions write it: signed, so a blank stands before it.
QString RowNumber(int row)
{
    return QStringLiteral(" ") + QString::number(row);
}

QString RefusalText(const ReturnRefused& refused)
{
    const QString line = QStringLiteral("Row ") + RowNumber(refused.row) + QStringLiteral(" (") + refused.code + QStringLiteral(") can't be saved. ");
    if (refused.reason == ReturnRefused::Reason::PendingRequest)
        return line + QStringLiteral("Pending return request was detected for this item with the same chargeslip.");
    if (refused.reason == ReturnRefused::Reason::NoQuantity)
        return line + QStringLiteral("Please enter the quantity to be returned.");
    return line + QStringLiteral("Its charge slip no longer holds the quantity returned.");
}

}  // namespace

void frmReturn::BuildReturnSummary()
{
    mshflexReturnDrugs->Reset(kPostedListFormat, 7);
    const itemgrid::ItemGridModel& grid = Entry->Grid();
    for (int row = 1; row <= kLines; ++row) {
        if (!CompleteRow(row))
            continue;
        int target = 1;
        if (!mshflexReturnDrugs->TextMatrix(1, ChargeSlip).isEmpty()) {
            mshflexReturnDrugs->AddItem();
            target = mshflexReturnDrugs->Rows() - 1;
        }
        for (int column = ChargeSlip; column <= Amount; ++column)
            mshflexReturnDrugs->SetTextMatrix(target, column, grid.TextMatrix(row, column));
    }
}

bool frmReturn::AskAboutUnreadyLines()
{
    const itemgrid::ItemGridModel& grid = Entry->Grid();
    for (int row = 1; row <= kLines; ++row) {
        bool filled = true;
        for (int column : {ChargeSlip, Code, Description, QtyIssued})
            filled = filled && !grid.TextMatrix(row, column).trimmed().isEmpty();
        if (!filled || CompleteRow(row))
            continue;
        const QString question = QStringLiteral("Row ") + RowNumber(row) +
                                 QStringLiteral(" can't be saved. Please enter the quantity to be returned. Do you want to enter the quantity now?");
        if (ui::MsgBox(ui::Icon::Critical, ui::Buttons::YesNo, QStringLiteral("Confirmation"), question) == ui::Button::Yes) {
            flexMSEntry->setFocus();
            UpdateButtons();
            return false;
        }
    }
    return true;
}

void frmReturn::cmdPrintSave_Click()
{
    modGlobals::Trap([&] {
        if (modGlobals::IsAccountClosed(true, PatientID.trimmed()))
            return;
        // Only the signatures and reason given for this return stand behind it.
        const std::optional<session::Signer> signer = charges::ValidateRevoker(
            QStringLiteral("Selected transaction(s) will not be saved. \r\nAre you sure you want to return this medicine(s)?"));
        if (!signer)
            return;
        // The reason is typed with the signature: one the return's rows cannot keep is named before the
        // supervisor is asked, and the nurse signs again with it mended.
        if (!modGlobals::SavedBoxesFit(ReturnReasonBoxes(signer->Remarks)))
            return;
        const std::optional<session::Approval> supervisor = charges::SupervisorApprovesRevocation(
            QStringLiteral("Selected transaction(s) will not be saved. \r\nAre you sure you want to save/continue this transaction(s)?"),
            ui::Icon::Question);
        if (!supervisor)
            return;
        // What the return records is the reason given for it, not the supervisor window's mark.
        signer_ = *signer;
        supervisor_ = *supervisor;
        cmdPrintSave->setEnabled(false);
        if (!AskAboutUnreadyLines())
            return;
        BuildReturnSummary();
        PostReturnedItems();
    });
}

void frmReturn::PostReturnedItems()
{
    if (written_)
        return;
    ReturnPostingInput in;
    in.supplies = isCSRMode;
    in.requestMode = session::Switches().NoDirectReturnSupplies();
    in.hospNum = Header(0);
    in.idNum = Header(9);
    in.doctorID = doctorID_;
    in.room = Header(4);
    in.creditMemoShown = Header(5);
    in.user = signer_.EmployeeCode;
    in.supervisor = supervisor_.EmployeeCode;
    in.remarks = signer_.Remarks;
    in.stationCode = session::App().session.StationCode;
    // The closed account the button checked before the signatures, read again inside the transaction.
    in.guard = {PatientID.trimmed(), {}};
    in.guard.Check(modGlobals::VisitState::AccountClosed, modGlobals::AccountClosedWords());
    for (int row = 1; row < mshflexReturnDrugs->Rows(); ++row) {
        const auto cell = [&](int column) { return mshflexReturnDrugs->TextMatrix(row, column); };
        if (cell(ChargeSlip).trimmed().isEmpty())
            continue;
        in.lines.push_back({FindItemRow(cell(Code), cell(ChargeSlip)), cell(ChargeSlip), cell(Code), cell(Description), cell(QtyIssued),
                            cell(QtyReturned), cell(Amount)});
    }
    if (in.lines.empty()) {
        UpdateButtons();
        return;
    }
    in.communicationParams = CommunicationParamCount(session::Db());
    ReturnPostingResult posted;
    try {
        posted = PostReturn(session::Db(), Drug(), in);
    } catch (const modGlobals::VisitRefused& refused) {
        // Billing closed the account while the nurse signed: nothing was returned, the lines stay.
        refused.Show();
        UpdateButtons();
        return;
    } catch (const ReturnRefused& refused) {
        ui::Notify(ui::Icon::Warning, QStringLiteral("Notification"), RefusalText(refused));
        UpdateButtons();
        return;
    } catch (const ReturnLineFailed& failed) {
        // Nothing of the return was written: the lines stay for another try.
        modGlobals::ShowErrorMessage(QStringLiteral("Row ") + RowNumber(failed.row) + QStringLiteral(" (") + failed.code + QStringLiteral("): ") +
                                     failed.reason);
        UpdateButtons();
        return;
    } catch (...) {
        modGlobals::ShowErrorMessage();
        UpdateButtons();
        return;
    }
    written_ = true;
    lblPatInfo[6]->clear();
    SetCreditMemoCaption(QStringLiteral(" ") + posted.creditMemo);
    if (!in.requestMode)
        modGlobals::Trap([&] { PrintCreditMemoSlip(posted.creditMemo); });
    Form_Load();
}

void frmReturn::PrintCreditMemoSlip(const QString& creditMemo)
{
    const auto& site = session::App().site;
    modGlobals::OpenCrystalReport(QDir(modGlobals::ReportsFolder()).filePath(QStringLiteral("CMSlip.rpt")),
                                  {Header(2), PatientID.trimmed(), Header(4), Header(0), QStringLiteral("INITIAL"),
                                   signer_.EmployeeName.trimmed(), signer_.EmployeeCode.trimmed(), creditMemo,
                                   site.HospitalName, site.HospitalAddress, signer_.Remarks.trimmed()});
    modGlobals::ShowReportViewer(false, QStringLiteral("Reprint Credit Memo Slip"), false, true, 125);
}
