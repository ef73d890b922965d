#pragma once
#include <QColor>
#include <QList>
#include <QStringList>

class QAbstractItemView;
class QTableWidget;
namespace db {
class Recordset;
}

// The grid work the result alert windows share: a list laid out from its headings and widths, then
// filled from a result by position, and the striped rows of the laboratory lists.
namespace results::alert_grids {

// A layout of the system's grids: headings of the columns (blank past the list) and widths in twips; a
// column 0 twips wide is hidden.
struct GridLayout {
    int columns;
    QStringList headings;
    QList<int> twips;
};

// Clears the grid to its layout with one blank row.
void LayOut(QTableWidget& grid, const GridLayout& layout);
// Lays the grid out, then fills it from the result, its fields from firstColumn on by position (fields
// past the layout's columns are left out), keeping the layout's headings and widths; with no row the grid
// keeps its blank one. Answers whether rows came.
bool Fill(QTableWidget& grid, const GridLayout& layout, const db::Recordset& result, int firstColumn);

// Colours of the system's grids, written &HBBGGRR there.
QColor FromBgr(unsigned bgr);

// Every cell's background, empty or not.
void SetBackground(QAbstractItemView& grid, const QColor& colour);

// The laboratory lists' stripes: odd rows white, even rows &HFEE2C5, over the columns from firstColumn to
// the last; the result column of every row bold with red text.
void StripeRows(QTableWidget& grid, int firstColumn, int resultColumn);

// Sets the cell's text, making the cell when the grid has none there.
void SetCell(QTableWidget& grid, int row, int column, const QString& text);

}  // namespace results::alert_grids
