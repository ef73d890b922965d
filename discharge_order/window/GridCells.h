#pragma once
#include <QString>
#include <QTableWidget>

#include "discharge_order/rules/CaseRateFigures.h"
#include "platform/ui/GridHelpers.h"
#include "session/core/ProgramState.h"

// What the order window's files share: cells that exist once touched, and the site the order's texts and
// columns depend on.
namespace discharge_order {

inline QTableWidgetItem& CellItem(QTableWidget& grid, int row, int column)
{
    QTableWidgetItem* item = grid.item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid.setItem(row, column, item);
    }
    return *item;
}

// Changes a cell: a cell without an item gets one already changed, so the grid hears of it once, not twice.
template <typename Change>
void ChangeCell(QTableWidget& grid, int row, int column, Change change)
{
    if (QTableWidgetItem* item = grid.item(row, column)) {
        change(*item);
        return;
    }
    auto* item = new QTableWidgetItem;
    change(*item);
    grid.setItem(row, column, item);
}

inline void SetCell(QTableWidget& grid, int row, int column, const QString& text)
{
    ChangeCell(grid, row, column, [&text](QTableWidgetItem& item) { item.setText(text); });
}

inline QString Cell(const QTableWidget& grid, int row, int column)
{
    return modGlobals::CellText(grid, row, column);
}

inline bool AtBrlo()
{
    return session::App().site.SiteCode == QLatin1String("BRLO");
}

}  // namespace discharge_order
