#include "session/orders/TableOrderLines.h"

#include <QTableWidget>

#include "platform/ui/GridHelpers.h"

namespace orders {

int TableOrderLines::Count() const
{
    return grid_.rowCount();
}

QString TableOrderLines::Text(int row, int column) const
{
    return modGlobals::CellText(grid_, row, column);
}

bool TableOrderLines::IsEmpty() const
{
    return modGlobals::IsEmptyGrid(grid_);
}

void TableOrderLines::Remove(int row)
{
    if (grid_.rowCount() > 1) {
        grid_.removeRow(row);
        return;
    }
    for (int column = 1; column < grid_.columnCount(); ++column) {
        if (QTableWidgetItem* item = grid_.item(row, column))
            item->setText(QString());
        else
            grid_.setItem(row, column, new QTableWidgetItem);
    }
}

}  // namespace orders
