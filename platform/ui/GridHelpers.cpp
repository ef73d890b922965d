#include "platform/ui/GridHelpers.h"

#include <QTableWidget>

namespace modGlobals {

QString CellText(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

bool IsEmptyGrid(const QTableWidget& grid)
{
    return grid.rowCount() == 1 && CellText(grid, 0, 1).isEmpty();
}

void ClearGridRowsByCode(const QString& code, QTableWidget& grid)
{
    const QString wanted = code.trimmed();
    for (bool removed = true; removed;) {
        removed = false;
        if (IsEmptyGrid(grid))
            return;
        for (int row = 0; row < grid.rowCount(); ++row) {
            if (CellText(grid, row, 3).trimmed() != wanted)
                continue;
            if (grid.rowCount() == 1) {
                for (int column = 1; column <= 4 && column < grid.columnCount(); ++column) {
                    if (QTableWidgetItem* item = grid.item(row, column))
                        item->setText(QString());
                }
                return;
            }
            grid.removeRow(row);
            removed = true;
            break;
        }
    }
}

}  // namespace modGlobals
