#pragma once
#include <QString>

class QTableWidget;

// Grid helpers of the shared procedures.
namespace modGlobals {

// A cell's text; empty for a cell that holds no item.
QString CellText(const QTableWidget& grid, int row, int column);

// Whether the grid is in its empty state: one row whose column 1 is empty.
bool IsEmptyGrid(const QTableWidget& grid);

// Removes from a request grid every row whose code (column 3, trimmed) equals the code, trimmed. A grid
// keeps one row: when the only row has the code, its columns 1 to 4 are blanked instead. A grid in its
// empty state (one row whose column 1 is empty) is left alone. Columns keep the grid's own positions
// (column 0 is its marker column); the header is not a row.
void ClearGridRowsByCode(const QString& code, QTableWidget& grid);

// Sets many cells of a grid as one change: while it lives the grid's model keeps its per-cell notices to
// itself, and when it ends the views learn once that every cell may have changed. Only cells are set
// meanwhile; rows and columns are added or removed before it (their notices must reach the views).
class GridBatch {
public:
    explicit GridBatch(QTableWidget& grid);
    ~GridBatch();
    GridBatch(const GridBatch&) = delete;
    GridBatch& operator=(const GridBatch&) = delete;

private:
    QTableWidget& grid_;
    bool wasBlocked_;
};

}  // namespace modGlobals
