#pragma once
#include <QAbstractTableModel>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <vector>

#include "patients/list/PatientListColumns.h"

namespace db {
class Recordset;
}

namespace patients {

// The Patient List's rows as the grid shows them: the list procedure's result bound in one step, with
// the marker column in front, and each row's colours and font taken from its look once the rows are
// coloured. The grid always shows at least one data row; an empty list shows one empty row. Rows are
// counted as the grid counts them: row 0 is the heading row, data rows start at 1.
class PatientListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // No list: the headings given and one empty row.
    void Clear(const QStringList& headings);
    // The result's rows; the headings become the result's column names behind the marker column.
    void Bind(const db::Recordset& rows);
    // Colours every data row (ColourPatientList): a billed row's cash-basis field becomes "0".
    void Colour(const ListOptions& options, const QSet<QString>& separateClaimVisits);

    // Data rows bound (0 for an empty list), and the grid's rows with the heading row.
    int DataRows() const { return int(rows_.size()); }
    int GridRows() const { return qMax(1, DataRows()) + 1; }
    // The text of a cell as the grid shows it; row 0 gives the headings.
    QString TextMatrix(int row, int column) const;
    // The look of a data row; a default look before the rows are coloured.
    RowLook Look(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString Field(int row, int column) const;
    QString RawField(int row, int column) const;  // as the server answered it

    QStringList headings_;
    QList<QVariantList> rows_;    // the result's rows, shared with the result: field c is grid column c + 1
    std::vector<RowLook> looks_;  // empty until coloured
};

// A date as the list shows it ("12/14/2026 09:30 AM"); other text is shown as it is.
QString ListDateText(const QVariant& value);

}  // namespace patients
