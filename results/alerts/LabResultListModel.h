#pragma once
#include <QAbstractTableModel>
#include <QList>

#include "platform/db/Recordset.h"
#include "results/alerts/AlertGrids.h"

namespace results {

// A station's laboratory result list over the procedure's rows: the layout's columns filled by position,
// the fields past them left out, and the nurse's tags kept beside the rows. The rows are bound in one step
// and a cell is read when it is drawn, so a list of thousands costs about what reading it costs. No rows
// shows one blank row.
class LabResultListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // tagColumn: the column that shows a row's tag, -1 for a list the nurse does not tag.
    LabResultListModel(const alert_grids::GridLayout& layout, int tagColumn, QObject* parent = nullptr);

    // The rows in their order; the rows and tags held before are let go.
    void Bind(const db::Recordset& rows);
    int DataRows() const { return rows_.RecordCount(); }
    QString Text(int row, int column) const;

    bool Tagged(int row) const { return tagged_.value(row); }
    void SetTagged(int row, bool tagged);
    void TagAll(bool tagged);
    // The tagged rows, top to bottom.
    QList<int> TaggedRows() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void TagsChanged(int firstRow, int lastRow);

    const alert_grids::GridLayout& layout_;
    const int tagColumn_;
    mutable db::Recordset rows_;  // the cursor moves to the row a cell is read from
    QList<bool> tagged_;
};

}  // namespace results
