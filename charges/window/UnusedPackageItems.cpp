#include "charges/window/UnusedPackageItems.h"

#include <QTableWidget>

#include "charges/dialogs/ChargeDialogData.h"
#include "session/itemgrid/ItemGridModel.h"

namespace charges {

namespace {

constexpr int kLinePackage = 15;

QString ItemCell(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

bool OnSlip(const itemgrid::ItemGridModel& lines, const QString& packageId)
{
    for (int line = 1; line < lines.Rows(); ++line)
        if (lines.TextMatrix(line, kLinePackage).trimmed() == packageId)
            return true;
    return false;
}

}  // namespace

void SaveUnusedPackageItems(db::Connection& conn, const itemgrid::ItemGridModel& lines, const QTableWidget& items,
                            const QString& IdNum, const QString& validatedEmployee, const QString& slipNumber)
{
    if (items.rowCount() == 0 || ItemCell(items, 0, 1).isEmpty())
        return;
    for (int row = 0; row < items.rowCount(); ++row) {
        if (!OnSlip(lines, ItemCell(items, row, 0)))
            continue;
        data::SaveUnusedPackageItem(conn, IdNum.trimmed(),
                                    {ItemCell(items, row, 7), ItemCell(items, row, 1), ItemCell(items, row, 2), ItemCell(items, row, 4),
                                     ItemCell(items, row, 5), ItemCell(items, row, 6)},
                                    validatedEmployee, slipNumber);
    }
}

}  // namespace charges
