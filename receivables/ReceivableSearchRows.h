#pragma once
#include <QColor>
#include <vector>

#include "session/shared/lists/RecordListModel.h"

namespace receivables {

// The receivable search's rows as its grid shows them: the selector column, then the search's six fields,
// the three dates in the grid's form ("12/10/2026 02:05 PM"), each row in its colour once the colours are
// set. The rows are read when a cell is drawn: a search of hundreds of accounts makes no cell of its own.
class ReceivableSearchRows : public session::RecordListModel {
public:
    explicit ReceivableSearchRows(QObject* parent);

    // The rows, then the empty rows; the colours set before are forgotten.
    void Bind(const db::Recordset& rows, int emptyRowsAfter);
    // One colour per data row, in order; a row's colour (Colour) is invalid before they are set.
    void SetColours(std::vector<QColor> colours);

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};

}  // namespace receivables
