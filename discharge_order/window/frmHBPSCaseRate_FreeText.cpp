// The order's free texts and the operation entry box laid over the operation grid.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "components/codes/CodeFinder.h"
#include "discharge_order/dialogs/DescriptionKeys.h"
#include "discharge_order/window/GridCells.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "platform/ui/KeyFilters.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"

using namespace discharge_order;

void frmHBPSCaseRate::ConnectFreeTexts()
{
    for (QWidget* box : std::initializer_list<QWidget*>{txtMedDiagnosis, txtMedicalFees, txtOperation, txtRemarks})
        modGlobals::OnKeyPress(*box, [](int& keyAscii) { discharge_order::FreeTextKey(keyAscii); });
}

void frmHBPSCaseRate::txtOREntry_KeyDown(int keyCode)
{
    modGlobals::Trap([&] {
        const int row = std::max(flxRVS->currentRow(), 0);
        if (row >= flxRVS->rowCount())
            return;
        if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
            CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
            search.OtherSectionID = QStringLiteral("OR");
            search.SearchMode = true;
            if (search.SearchListing(txtOREntry->text(), CodeFinder::kOtherRevenues)) {
                SetCell(*flxRVS, row, 0, search.OtherRevenueRecord.ResultCode);
                SetCell(*flxRVS, row, 1, search.OtherRevenueRecord.OtherRevenue);
                txtOREntry->hide();
                if (row == flxRVS->rowCount() - 1)
                    flxRVS->setRowCount(row + 2);
                return;
            }
        }
        for (int column = 0; column <= 5 && column < flxRVS->columnCount(); ++column)
            SetCell(*flxRVS, row, column, QString());
    });
}
