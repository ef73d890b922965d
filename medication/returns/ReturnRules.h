#pragma once
#include <QString>
#include <QtCore/qnamespace.h>

namespace itemgrid {
class ItemGridModel;
}

// What the returns window decides without its window: the number formats of its cells and labels, the
// rules of its rows and where its edit box goes on a key. Rows are counted as the grid counts them: row 0 is
// the heading row, rows 1 to 30 hold the returned items.
namespace medication::returns {

enum Column {
    ChargeSlip,
    Code,         // typed only through the issued-items lists
    Description,
    QtyIssued,
    QtyReturned,  // typed, or stepped with the up-down
    Stock,
    Amount,
    Remarks,      // typed, upper-cased; kept in the grid only
    Hidden8,
    Hidden9,
    UnitAmount,   // the actual unit amount of the item on its charge slip
    Hidden11,
    ColumnCount
};

constexpr int kLines = 30;

// A number as a display pattern of "#", "0", "," and "." shows it: "#" a digit only where there is one,
// "0" always one, "," digits grouped by thousands, the point always shown. With "####.##" 0 is ".", 12 is
// "12." and 12.5 "12.5"; with "####.00" 0.5 is ".50"; with "###0.00" 0 is "0.00".
QString FormatPattern(double value, const QString& pattern);

// The value of a cell: the number its text starts with, 0 when none.
double CellValue(const itemgrid::ItemGridModel& grid, int row, int column);

bool IsEmptyRow(const itemgrid::ItemGridModel& grid, int row);
// A returned quantity and an amount above 0, a code and a charge slip.
bool CompleteRow(const itemgrid::ItemGridModel& grid, int row);
bool HasQualifiedRows(const itemgrid::ItemGridModel& grid);
// The Amount column's sum over rows 1 to 30, as "###0.00".
QString TotalAmount(const itemgrid::ItemGridModel& grid);
// The first row holding that code under that charge slip (trimmed, exact case); 0 when none does.
int FindItemRow(const itemgrid::ItemGridModel& grid, const QString& code, const QString& chargeSlip);

// Where a key of the edit box takes the cursor from a cell. Home: the nearest editable column on the left
// (none left of Code). End: from a column left of Qty. Returned the next editable one up to it, from any
// other the Code of the next row. Up and Down: the row above or below, the column kept. The rows stay
// within 1 to 30.
struct Cell {
    int row;
    int column;
    bool operator==(const Cell&) const = default;
};
Cell MoveFrom(Cell from, int key);
bool IsEditable(int column);

}  // namespace medication::returns
