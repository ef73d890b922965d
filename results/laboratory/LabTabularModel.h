#pragma once
#include <QAbstractTableModel>
#include <QFont>
#include <QStringList>

#include "results/laboratory/LabTabular.h"

namespace results {

// The tabular laboratory view over its built table: the header row (examination, normal values, one
// heading per day, the exam code's blank one) and the table's rows, a section's heading in bold. The table
// is taken in one step and a cell is read when it is drawn, so thousands of results x days make no item
// each. A table without an exam shows two blank rows under blank headings.
class LabTabularModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LabTabularModel(QObject* parent = nullptr);

    // The table to show; the one shown before is let go.
    void Show(TabularTable table);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    TabularTable table_;
    QStringList headings_;
    QFont sectionFont_;
};

}  // namespace results
