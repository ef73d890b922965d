#include "nursing/shared/ListGrid.h"
#include "platform/ui/FormConstants.h"

#include <QHeaderView>
#include <QTableView>

namespace nursing {

namespace {
constexpr int kRowsMeasured = 50;  // a long list is measured by its first rows only
using ui::kTwipsPerPixel;
}

void SetDesignWidths(QTableView& grid, const QList<int>& twips)
{
    // Rows keep one height, so a long list lays out without measuring each row.
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().height() + 6);
    for (int column = 0; column < twips.size(); ++column) {
        grid.setColumnWidth(column, twips[column] / kTwipsPerPixel);
        grid.setColumnHidden(column, twips[column] <= 1);
    }
}

void ShowCellsWhole(QTableView& grid)
{
    grid.setWordWrap(false);
    grid.horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
        if (grid.isColumnHidden(column))
            continue;
        const int designed = grid.columnWidth(column);
        grid.resizeColumnToContents(column);
        if (grid.columnWidth(column) < designed)
            grid.setColumnWidth(column, designed);
    }
}

}  // namespace nursing
