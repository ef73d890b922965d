// ER packages on the Post Charges grid: package lines are shaded, may hide their prices, and the items
// left out of a package are recorded when the slip is saved.
#include <QColor>
#include <QLineEdit>
#include <QTableWidget>

#include "charges/window/UnusedPackageItems.h"
#include "charges/window/frmCharge.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "session/settings/clsParameters.h"

namespace charges {

namespace {

namespace col = itemgrid::postcharges;

const QColor kPackageShade(0xFF, 0xC0, 0xC0);  // &HC0C0FF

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
    if (GridHasPackageItems())
        charges::SaveUnusedPackageItems(conn, entry->Grid(), *mshflexPackageItems, txtId->text(), validatedEmployee, slipNumber);
}

}  // namespace charges
