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

GridBatch::GridBatch(QTableWidget& grid) : grid_(grid), wasBlocked_(grid.model()->blockSignals(true)) {}

GridBatch::~GridBatch()
{
    QAbstractItemModel* model = grid_.model();
    model->blockSignals(wasBlocked_);
    if (!wasBlocked_ && model->rowCount() > 0 && model->columnCount() > 0)
        Q_EMIT model->dataChanged(model->index(0, 0), model->index(model->rowCount() - 1, model->columnCount() - 1));
}

}  // namespace modGlobals
