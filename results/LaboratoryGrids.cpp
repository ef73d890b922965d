#include "results/LaboratoryGrids.h"

#include <QTableWidget>

#include "results/LabResults.h"
#include "results/LabTabular.h"
#include "results/ResultLists.h"

namespace results {

namespace {

constexpr int kSectionColumn = 5;
constexpr int kLastColumn = 6;

// Puts the rows in the grid laid out empty, each cell of a known section already in its colour, so the
// grid is not told of a change for every cell it shows.
void ShowColouredRows(QTableWidget& grid, const ResultRows& rows)
{
    grid.setRowCount(std::max<int>(1, int(rows.size())));
    for (int r = 0; r < rows.size(); ++r) {
        const std::optional<QColor> colour = SectionColour(rows[r].value(kSectionColumn));
        for (int c = 0; c < rows[r].size() && c < grid.columnCount(); ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            if (colour && c >= 1 && c <= kLastColumn)
                item->setBackground(*colour);
            grid.setItem(r, c, item);
        }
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
    ShowColouredRows(list, rows);
    list.setEnabled(!rows.isEmpty());
    list.setCurrentCell(0, 1);
    list.setUpdatesEnabled(true);

    ShowTabular(table, tabular);
    return tabular.HoldsExam();
}

}  // namespace results
