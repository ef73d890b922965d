#include "results/alerts/AlertGrids.h"

#include <QPalette>
#include <QTableWidget>
#include <algorithm>

#include "platform/db/Recordset.h"
#include "session/shared/lists/GridBinding.h"

namespace results::alert_grids {

void LayOut(QTableWidget& grid, const GridLayout& layout)
{
    grid.setColumnCount(layout.columns);
    modGlobals::ClearGrid(grid, 1, layout.headings);
    grid.setColumnCount(layout.columns);
    modGlobals::SetColumnWidthsInTwips(grid, layout.twips);
    for (int column = 0; column < layout.columns; ++column)
        grid.setColumnHidden(column, column < layout.twips.size() && layout.twips[column] == 0);
}

bool Fill(QTableWidget& grid, const GridLayout& layout, const db::Recordset& result, int firstColumn)
{
    LayOut(grid, layout);
    // The layout's widths and headings stand: the cells are set straight, with no column measured again.
    const QList<QVariantList> rows = result.Rows();
    const int fields = std::min(result.FieldCount(), layout.columns - firstColumn);
    grid.setRowCount(std::max(int(rows.size()), 1));
    for (int row = 0; row < rows.size(); ++row)
        for (int field = 0; field < fields; ++field)
            SetCell(grid, row, firstColumn + field, db::Recordset::ToText(rows[row].value(field)));
    return !rows.isEmpty();
}

QColor FromBgr(unsigned bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

void SetBackground(QAbstractItemView& grid, const QColor& colour)
{
    QPalette palette = grid.palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::AlternateBase, colour);
    grid.setPalette(palette);
}

void StripeRows(QTableWidget& grid, int firstColumn, int resultColumn)
{
    const QColor odd = FromBgr(0xFFFFFF);
    const QColor even = FromBgr(0xFEE2C5);
    for (int row = 0; row < grid.rowCount(); ++row) {
        // The grid's first data row is the system's row 1, an odd one.
        const QColor& back = row % 2 == 0 ? odd : even;
        for (int column = firstColumn; column < grid.columnCount(); ++column) {
            if (!grid.item(row, column))
                SetCell(grid, row, column, QString());
            grid.item(row, column)->setBackground(back);
        }
        if (QTableWidgetItem* result = grid.item(row, resultColumn)) {
            QFont font = result->font();
            font.setBold(true);
            result->setFont(font);
            result->setForeground(FromBgr(0x0000FF));
        }
    }
}

void SetCell(QTableWidget& grid, int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = grid.item(row, column)) {
        item->setText(text);
        return;
    }
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    grid.setItem(row, column, item);
}

}  // namespace results::alert_grids
