#pragma once
#include <QList>

class QTableView;

namespace nursing {

// Lays a list grid out by the widths its design gives in twips; a column of one twip or less is hidden.
void SetDesignWidths(QTableView& grid, const QList<int>& twips);

// A list grid's rows kept to one line each, and every shown column at least as wide as its heading and
// its first rows' texts, so dates and names read whole at the layout's widths.
void ShowCellsWhole(QTableView& grid);

}  // namespace nursing
