#pragma once
#include <QColor>
#include <vector>

#include "session/shared/RecordListModel.h"

namespace receivables {

// The receivable search's rows as its grid shows them: the selector column, then the search's six fields,
// the three dates in the grid's form ("12/10/2026 02:05 PM"), each row in its colour once the colours are
// set. The rows are read when a cell is drawn: a search of hundreds of accounts makes no cell of its own.
class ReceivableSearchRows : public session::RecordListModel {
public:
    explicit ReceivableSearchRows(QObject* parent);

    // The rows, then the empty rows; the colours set before are forgotten.
    void Bind(const db::Recordset& rows, int emptyRowsAfter);
    // One colour per data row, in order.
    void SetColours(std::vector<QColor> colours);
    // The row's colour; invalid before the colours are set and outside the data rows.
    QColor Colour(int row) const;

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<QColor> colours_;
};

}  // namespace receivables
