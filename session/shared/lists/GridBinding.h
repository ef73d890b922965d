#pragma once
#include "platform/ui/ColumnWidths.h"
#include "platform/ui/GridHelpers.h"
#include <QString>
#include <QStringList>
#include <functional>

class QTableView;
class QTableWidget;
class QWidget;
namespace db {
class Recordset;
}

// A list window's grid bound to a query's result, as the windows show lists: the result's columns in
// their order, their names as headings, every cell read-only.
namespace modGlobals {

// Fills the grid with the result's rows: its columns go into the grid's columns from firstColumn on (the
// columns before it keep their headings and stay blank), and the grid has as many rows as the result,
// or minimumRows blank ones when it has fewer. The grid keeps any columns it had beyond the result's.
// A column too narrow for its heading or its longest text is widened to show it whole.
void BindGrid(QTableWidget& grid, const db::Recordset& result, int firstColumn = 0, int minimumRows = 0);

// A list behind a marker column: lays the grid out as one blank row of the columns and widths given, then
// shows the query's rows from column 1 on. Answers whether rows came; a query that fails shows the
// standard error box and leaves the blank row, so the window goes on.
bool LoadMarkedList(QTableWidget& grid, int columns, const QList<int>& twips, const std::function<db::Recordset()>& query);

// A read-only list: whole rows are selected, one at a time, and rows have no headings.
QTableWidget* NewListGrid(QWidget* parent, const QString& name);
// The same over a model the caller sets.
QTableView* NewListView(QWidget* parent, const QString& name);

// Empties the grid down to the rows and headings given; every heading past the list is blank.
void ClearGrid(QTableWidget& grid, int rows, const QStringList& headings);

// Sets the widths of the grid's first columns, given in twips as the system's layouts give them, each at
// least as wide as its heading (a column laid out with no width stays so); a shown column that has its
// width already is left alone.
void SetColumnWidthsInTwips(QTableView& grid, const QList<int>& twips);
// The width in pixels of a column laid out at so many twips: at least its heading's, when it is shown.
int ColumnPixels(const QTableView& grid, int column, int twips);

}  // namespace modGlobals
