#include "session/shared/lists/GridBinding.h"

#include <QHeaderView>
#include <algorithm>
#include <QTableView>
#include <QTableWidget>

#include "platform/db/Recordset.h"
#include "session/core/Errors.h"
#include "platform/ui/FormConstants.h"

namespace modGlobals {

namespace {

using ui::kTwipsPerPixel;

QTableWidgetItem* ReadOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

}  // namespace

void BindGrid(QTableWidget& grid, const db::Recordset& result, int firstColumn, int minimumRows)
{
    grid.clearContents();
    grid.setColumnCount(std::max(grid.columnCount(), firstColumn + result.FieldCount()));
    for (int field = 0; field < result.FieldCount(); ++field)
        grid.setHorizontalHeaderItem(firstColumn + field, new QTableWidgetItem(result.FieldName(field)));
    grid.setRowCount(std::max(result.RecordCount(), minimumRows));
    {
        // Thousands of cells: the views hear of them once, not cell by cell.
        const GridBatch batch(grid);
        db::Recordset row = result;
        for (row.MoveFirst(); !row.Eof(); row.MoveNext())
            for (int field = 0; field < row.FieldCount(); ++field)
                grid.setItem(row.AbsolutePosition(), firstColumn + field, ReadOnlyItem(row.Text(field)));
    }
    // A column the layout made too narrow for what it now shows is widened; hidden ones stay hidden.
    WidenToContents(grid, firstColumn, result.FieldCount());
}

bool LoadMarkedList(QTableWidget& grid, int columns, const QList<int>& twips, const std::function<db::Recordset()>& query)
{
    ClearGrid(grid, 1, {});
    grid.setColumnCount(columns);
    SetColumnWidthsInTwips(grid, twips);
    bool rows = false;
    Trap([&] {
        const db::Recordset result = query();
        BindGrid(grid, result, 1, 1);
        rows = !result.IsEmpty();
    });
    return rows;
}

namespace {

template <typename Grid>
Grid* NewReadOnlyList(QWidget* parent, const QString& name)
{
    auto* grid = new Grid(parent);
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    return grid;
}

}  // namespace

QTableWidget* NewListGrid(QWidget* parent, const QString& name)
{
    return NewReadOnlyList<QTableWidget>(parent, name);
}

QTableView* NewListView(QWidget* parent, const QString& name)
{
    return NewReadOnlyList<QTableView>(parent, name);
}

void ClearGrid(QTableWidget& grid, int rows, const QStringList& headings)
{
    // A grid that holds nothing has nothing to clear, and clearing it still resets its views.
    if (grid.rowCount() > 0 || grid.columnCount() > 0)
        grid.clear();
    grid.setColumnCount(std::max(grid.columnCount(), int(headings.size())));
    QStringList labels = headings;
    while (labels.size() < grid.columnCount())
        labels << QString();
    grid.setHorizontalHeaderLabels(labels);
    grid.setRowCount(rows);
}


void SetColumnWidthsInTwips(QTableView& grid, const QList<int>& twips)
{
    const int columns = grid.model() ? grid.model()->columnCount() : 0;
    for (int column = 0; column < twips.size() && column < columns; ++column) {
        const int pixels = ColumnPixels(grid, column, twips[column]);
        // A list asks again for the widths it mostly has already (each search, each load); setting a shown
        // column to its own width anew still had the header measure its sections.
        if (grid.isColumnHidden(column) || grid.columnWidth(column) != pixels)
            grid.setColumnWidth(column, pixels);
    }
}

int ColumnPixels(const QTableView& grid, int column, int twips)
{
    const int pixels = twips / kTwipsPerPixel;
    // A column shown is never narrower than its heading: the widths were set for the fonts of another
    // screen, and a heading cut to "octor's II" tells the user nothing.
    const QHeaderView* header = grid.horizontalHeader();
    if (pixels <= 0 || header->isHidden() || !grid.model() ||
        grid.model()->headerData(column, Qt::Horizontal).toString().trimmed().isEmpty())
        return pixels;
    return std::max(pixels, header->sectionSizeHint(column));
}

}  // namespace modGlobals
