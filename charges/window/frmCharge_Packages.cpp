// ER packages on the Post Charges grid: package lines are shaded, may hide their prices, and the items
// left out of a package are recorded when the slip is saved.
#include <QColor>
#include <QLineEdit>
#include <QTableWidget>

#include "charges/dialogs/ChargeDialogData.h"
#include "charges/window/frmCharge.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "session/settings/clsParameters.h"

namespace charges {

namespace {

namespace col = itemgrid::postcharges;

const QColor kPackageShade(0xFF, 0xC0, 0xC0);  // &HC0C0FF

QString Cell(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

}  // namespace

bool frmCharge::IsPackageRow(int row) const
{
    return itemgrid::IsPackageRow(entry->Grid(), row);
}

bool frmCharge::GridHasPackageItems() const
{
    const itemgrid::ItemGridModel& grid = entry->Grid();
    for (int row = 1; row < grid.Rows(); ++row)
        if (!grid.TextMatrix(row, col::PackageId).trimmed().isEmpty())
            return true;
    return false;
}

void frmCharge::ShadePackageRows()
{
    itemgrid::ItemGridModel& grid = entry->Grid();
    for (int row = 1; row < grid.Rows(); ++row) {
        if (!IsPackageRow(row))
            continue;
        for (int column = 1; column < grid.Cols(); ++column)
            grid.SetCellBackColor(row, column, kPackageShade);
    }
    if (session::Switches().HidePackageItemPrice())
        HidePackageItemPrices();
}

void frmCharge::HidePackageItemPrices()
{
    itemgrid::ItemGridModel& grid = entry->Grid();
    for (int row = 1; row < grid.Rows(); ++row) {
        if (!IsPackageRow(row))
            continue;
        grid.SetCellForeColor(row, col::UnitPrice, kPackageShade);
        grid.SetCellForeColor(row, col::Amount, kPackageShade);
    }
}

void frmCharge::SaveUnusedPackageItems(db::Connection& conn, const QString& slipNumber, const QString& validatedEmployee) const
{
    // The package-items grid holds the left-out items of every package viewed since it was last emptied;
    // only those of packages still on the slip are recorded.
    const QTableWidget& items = *mshflexPackageItems;
    if (!GridHasPackageItems() || items.rowCount() == 0 || Cell(items, 0, 1).isEmpty())
        return;
    const QString idNum = txtId->text().trimmed();
    for (int row = 0; row < items.rowCount(); ++row) {
        bool onSlip = false;
        for (int line = 1; line < entry->Grid().Rows() && !onSlip; ++line)
            onSlip = entry->Grid().TextMatrix(line, col::PackageId).trimmed() == Cell(items, row, 0);
        if (!onSlip)
            continue;
        data::SaveUnusedPackageItem(conn, idNum,
                                    {Cell(items, row, 7), Cell(items, row, 1), Cell(items, row, 2), Cell(items, row, 4),
                                     Cell(items, row, 5), Cell(items, row, 6)},
                                    validatedEmployee, slipNumber);
    }
}

}  // namespace charges
