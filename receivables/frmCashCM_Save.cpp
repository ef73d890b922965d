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
    } catch (...) {
        // Nothing was written; the list shows what the server holds now (an item advised elsewhere included).
        modGlobals::ShowErrorMessage();
        modGlobals::Trap([this] { ListCashCMItems(); });
        return;
    }
    ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Item(s) Successfully Saved."));
    modGlobals::Trap([this] { ListCashCMItems(); });
    modGlobals::Trap([&] { PrintCashCMSlip(in.orNumber.trimmed(), adviceNumber); });
}

}  // namespace receivables
