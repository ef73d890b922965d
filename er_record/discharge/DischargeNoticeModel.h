#pragma once
#include <QAbstractTableModel>
#include <QIcon>

#include "platform/db/Recordset.h"

namespace er_record {

// The notices as the list shows them: the rows are kept as the server gave them and the view reads only
// the cells it paints, so a list of thousands opens about as fast as its query.
// Columns: "Patient", "Room", "Adm. #", "Discharge Nurse", "Notice Time"; the first carries the icon.
class DischargeNoticeModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kAdmissionColumn = 2;

    DischargeNoticeModel(QIcon open, QIcon clear, QObject* parent = nullptr);

    void Reset(const db::Recordset& rows);
    QString Text(int row, int column) const;
    // "open" while the notice is not cleared, else "clear".
    QString IconKey(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    mutable db::Recordset rows_;  // the cursor moves to the row a cell is read from
    QIcon open_, clear_;
};

}  // namespace er_record
