#include "session/shared/GridBinding.h"

#include <QHeaderView>
#include <QTableWidget>

#include "platform/db/Recordset.h"
#include "session/core/Errors.h"

namespace modGlobals {

namespace {

constexpr int kTwipsPerPixel = 15;
// The rows a bound column's width is measured on: a screenful and more. Measuring every row of a long
// list (Qt's default goes to 1000) cost more than the query that filled it.
constexpr int kRowsMeasured = 50;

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
    const QList<QVariantList>& rows = result.Rows();
    grid.setRowCount(std::max(int(rows.size()), minimumRows));
    for (int row = 0; row < rows.size(); ++row)
        for (int field = 0; field < result.FieldCount(); ++field)
            grid.setItem(row, firstColumn + field, ReadOnlyItem(db::Recordset::ToText(rows[row].value(field))));
    // A column the layout made too narrow for what it now shows is widened; hidden ones stay hidden.
    grid.horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
    for (int column = firstColumn; column < firstColumn + result.FieldCount(); ++column) {
        if (grid.isColumnHidden(column) || grid.columnWidth(column) == 0)
            continue;
        const int laidOut = grid.columnWidth(column);
        grid.resizeColumnToContents(column);
        grid.setColumnWidth(column, std::max(grid.columnWidth(column), laidOut));
    }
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
    for (int column = 0; column < twips.size() && column < columns; ++column)
        grid.setColumnWidth(column, twips[column] / kTwipsPerPixel);
}

}  // namespace modGlobals
