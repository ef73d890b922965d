#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include "platform/db/Recordset.h"

namespace charges {

// The charges posted to a visit as the posted list shows them: the rows are read once from the result and
// the view reads only the cells it paints, straight from the result, so a visit of a thousand lines
// opens about as fast as its query.
class PostedChargesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColumns = 11;  // 0 mark, 1 department ... 10 package

    explicit PostedChargesModel(QObject* parent = nullptr);

    // The result's rows from its column 1 on (column 0 is the mark); at least minimumRows blank rows.
    void Reset(const db::Recordset& rows, int minimumRows);
    QString Text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    mutable db::Recordset rows_;  // the cursor moves to the row a cell is read from
    int blankRows_ = 0;
};

}  // namespace charges
