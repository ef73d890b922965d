// The order's rows as the grids hold them now.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

#include "discharge_order/data/DischargeOrderData.h"
#include "discharge_order/window/GridCells.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "platform/db/Connection.h"
#include "platform/ui/GridHelpers.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/settings/DischargeOrderSettings.h"
#include "session/settings/clsParameters.h"

using namespace discharge_order;

QList<CodedRow> frmHBPSCaseRate::CodedRows() const
{
    QList<CodedRow> rows;
    for (int row = 0; row < mshflxICD->rowCount(); ++row) {
        const auto cell = [&](int column) { return Cell(*mshflxICD, row, column); };
        rows.append({cell(0), cell(1).trimmed(), cell(2).trimmed(), cell(3), cell(4), cell(5), cell(6), cell(7), cell(8), Tag(row)});
    }
    return rows;
}

namespace {

QList<FeeRow> FeeRowsOf(const QTableWidget& grid)
{
    QList<FeeRow> rows;
    for (int row = 0; row < grid.rowCount(); ++row)
        rows.append({row + 1, Cell(grid, row, 0).trimmed(), Cell(grid, row, 1), Cell(grid, row, 2),
                     grid.columnCount() > 3 ? Cell(grid, row, 3) : QString()});
    return rows;
}

}  // namespace

FeeGrids frmHBPSCaseRate::FeeRows() const
{
    return {FeeRowsOf(*flxCaseRate1Dr), FeeRowsOf(*flxCaseRate2Dr), FeeRowsOf(*mshflxPF)};
}

QList<CheckListRow> frmHBPSCaseRate::CheckListRows() const
{
    QList<CheckListRow> rows;
    for (int row = 0; row < mshFlexCheckList->rowCount(); ++row)
        rows.append({Cell(*mshFlexCheckList, row, 3).trimmed(), Cell(*mshFlexCheckList, row, 4).trimmed()});
    return rows;
}

qint64 frmHBPSCaseRate::ComputeTotalPF(const QTableWidget& grid)
{
    qint64 total = 0;
    for (int row = 0; row < grid.rowCount(); ++row)
        total += FeeAmountOf(Cell(grid, row, 2));
    return total;
}
