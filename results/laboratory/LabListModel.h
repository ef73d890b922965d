#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include "platform/db/Recordset.h"
#include "results/tab/ResultLists.h"

namespace results {

// The laboratory list over the visit's results: the list's seven columns (column 0 blank), each result's
// columns 1 to 6 in its section's colour. The rows are bound in one step and a cell is read when it is
// drawn, so a visit of thousands of results costs about what reading them costs. No results shows one
// blank row.
class LabListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LabListModel(QObject* parent = nullptr);

    // The results in their order; the rows bound before are let go.
    void Bind(const db::Recordset& results);
    int DataRows() const { return rows_.RecordCount(); }

    // A cell as the list shows it: a date as the workstation writes one, empty outside the results.
    QString Text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant Background(int row, int column) const;

    ListLayout layout_;
    QStringList headings_;
    QList<int> fieldIndex_;  // per column from 1 on, in the bound rows; -1 for a field they lack
    int sectionIndex_ = -1;
    mutable db::Recordset rows_;  // the cursor moves to the row a cell is read from
};

}  // namespace results
