// "Save/Print" of the cash credit-memo advice: the ticked items, the signer, one advice number for them
// all written with the items in one transaction, then the list read again and the slip printed.
#include <QDir>
#include <QLabel>
#include <QTableWidget>

#include "platform/ui/MsgBox.h"
#include "receivables/CashCMAdviceSave.h"
#include "receivables/frmCashCM.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/reports/Reports.h"
#include "platform/ui/FormConstants.h"

namespace receivables {

namespace {

using ui::kNotification;

}  // namespace

void frmCashCM::PrintCashCMSlip(const QString& ORNumber, const QString& adviceNumber)
{
    modGlobals::OpenCrystalReport(QDir(modGlobals::ReportsFolder()).filePath(QStringLiteral("CashCM_Slip.rpt")), {ORNumber, adviceNumber});
    modGlobals::ShowReportViewer(false, QStringLiteral("CASH CREDIT MEMO PRINTING"), true, true, 125);
}

void frmCashCM::ListCashCMItemsKeepingTicks()
{
    QStringList ticked;
    for (int row = 0; row < mshFlexCashCM->rowCount(); ++row)
        if (Cell(row, Selected).trimmed() == QLatin1String("1"))
            ticked << Cell(row, ItemCode).trimmed() + QChar(u'\x1f') + Cell(row, RevenueId).trimmed();
    ListCashCMItems();
    for (int row = 0; row < mshFlexCashCM->rowCount(); ++row) {
        if (Cell(row, Status).trimmed() != QLatin1String("0") ||
            !ticked.contains(Cell(row, ItemCode).trimmed() + QChar(u'\x1f') + Cell(row, RevenueId).trimmed()))
            continue;
        QTableWidgetItem* mark = mshFlexCashCM->item(row, Selected);
        if (!mark)
            mshFlexCashCM->setItem(row, Selected, mark = new QTableWidgetItem);
        mark->setText(QStringLiteral("1"));
    }
    PaintRows();
}

void frmCashCM::SaveCashCMAdvice()
{
    CashCMAdviceInput in;
    in.idNum = IdNum;
    in.orNumber = lblPatient[1]->text();
    in.patientName = lblPatient[0]->text();
    for (int row = 0; row < mshFlexCashCM->rowCount(); ++row)
        if (Cell(row, Selected).trimmed() == QLatin1String("1"))
            in.items.push_back({row + 1, Cell(row, ItemCode), Cell(row, RevenueId), Cell(row, Description), Cell(row, Quantity),
                                Cell(row, Amount)});
    if (in.items.empty()) {
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Please select item(s) to Process Cash Credit Memo."));
        return;
    }
    const session::Signer signer =
        SignedInOrGivenUp(ui::Icon::Information, kNotification,
                          QStringLiteral("Selected item(s) to be Cash CM will not be saved! \r\nAre you sure you want to save this "
                                         "item(s) for Cash CM?"));
    if (!signer.Signed())
        return;
    in.user = signer.EmployeeCode;
    QString adviceNumber;
    try {
        adviceNumber = receivables::SaveCashCMAdvice(session::Db(), in);
    } catch (const CashCMItemRefused& refused) {
        // Nothing was written. The refusal names the item; the list shows what the server holds now (the
        // item advised elsewhere included) and keeps the nurse's other ticks for another try.
        ui::Notify(ui::Icon::Warning, QStringLiteral("Warning"), QString::fromUtf8(refused.what()));
        modGlobals::Trap([this] { ListCashCMItemsKeepingTicks(); });
        return;
    } catch (...) {
        modGlobals::ShowErrorMessage();
        modGlobals::Trap([this] { ListCashCMItemsKeepingTicks(); });
        return;
    }
    ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Item(s) Successfully Saved."));
    modGlobals::Trap([this] { ListCashCMItems(); });
    modGlobals::Trap([&] { PrintCashCMSlip(in.orNumber.trimmed(), adviceNumber); });
}

}  // namespace receivables
