#include "results/laboratory/LaboratoryGrids.h"

#include <QTableView>

#include "results/laboratory/LabListModel.h"
#include "results/laboratory/LabTabular.h"
#include "results/tab/ResultLists.h"

namespace results {

LabListModel& LaboratoryListModel(QTableView& list)
{
    if (auto* model = qobject_cast<LabListModel*>(list.model()))
        return *model;
    auto* model = new LabListModel(&list);
    list.setModel(model);
    SetLayoutWidths(list, LayoutOf(ResultList::Laboratory));
    return *model;
}

bool FillLaboratoryGrids(QTableView& list, QTableView& table, db::Recordset results, db::Recordset maxCol,
                         db::Recordset normalValues)
{
    int maxcol = 0;
    QDate start;
    if (!maxCol.Eof()) {
        maxcol = maxCol.Value(QStringLiteral("maxcol")).toInt();
        start = maxCol.Date(QStringLiteral("StartDate")).date();
    }
    TabularTable tabular = BuildTabular(maxcol, start, ReadTabularRecords(std::move(normalValues)));

    LabListModel& model = LaboratoryListModel(list);
    model.Bind(results);
    list.setEnabled(model.DataRows() > 0);
    list.setCurrentIndex(model.index(0, 1));

    const bool holdsExam = tabular.HoldsExam();
    ShowTabular(table, std::move(tabular));
    return holdsExam;
}

}  // namespace results
