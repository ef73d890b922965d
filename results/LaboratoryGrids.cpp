#include "results/LaboratoryGrids.h"

#include <QTableWidget>

#include "results/LabResults.h"
#include "results/LabTabular.h"
#include "results/ResultLists.h"

namespace results {

namespace {

constexpr int kSectionColumn = 5;
constexpr int kLastColumn = 6;

void ColourBySection(QTableWidget& grid)
{
    for (int row = 0; row < grid.rowCount(); ++row) {
        const std::optional<QColor> colour = SectionColour(Cell(grid, row, kSectionColumn));
        if (!colour)
            continue;
        for (int column = 1; column <= kLastColumn; ++column)
            if (QTableWidgetItem* item = grid.item(row, column))
                item->setBackground(*colour);
    }
}

}  // namespace

bool FillLaboratoryGrids(QTableWidget& list, QTableWidget& table, db::Recordset results, db::Recordset maxCol,
                         db::Recordset normalValues)
{
    const ListLayout layout = LayoutOf(ResultList::Laboratory);
    const ResultRows rows = ReadRows(std::move(results), layout);
    int maxcol = 0;
    QDate start;
    if (!maxCol.Eof()) {
        maxcol = maxCol.Value(QStringLiteral("maxcol")).toInt();
        start = maxCol.Date(QStringLiteral("StartDate")).date();
    }
    const TabularTable tabular = BuildTabular(maxcol, start, ReadTabularRecords(std::move(normalValues)));

    list.setUpdatesEnabled(false);
    LayOutEmpty(list, layout);
    ShowRows(list, rows);
    list.setEnabled(!rows.isEmpty());
    ColourBySection(list);
    list.setCurrentCell(0, 1);
    list.setUpdatesEnabled(true);

    ShowTabular(table, tabular);
    return tabular.HoldsExam();
}

}  // namespace results
