// The order's free texts and the operation entry box laid over the operation grid.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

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
        session::RecordListModel& rows = *OperationRows;
        const int row = std::max(flxRVS->currentIndex().row(), 0);
        if (row >= rows.rowCount())
            return;
        if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
            CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
            search.OtherSectionID = QStringLiteral("OR");
            search.SearchMode = true;
            if (search.SearchListing(txtOREntry->text(), CodeFinder::kOtherRevenues)) {
                rows.SetText(row, 0, search.OtherRevenueRecord.ResultCode);
                rows.SetText(row, 1, search.OtherRevenueRecord.OtherRevenue);
                txtOREntry->hide();
                if (row == rows.rowCount() - 1)
                    rows.AddEmptyRows(1);
                return;
            }
        }
        for (int column = 0; column <= 5 && column < rows.columnCount(); ++column)
            rows.SetText(row, column, QString());
    });
}
