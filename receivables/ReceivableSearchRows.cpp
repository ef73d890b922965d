#include "receivables/ReceivableSearchRows.h"

#include "session/shared/TextHelpers.h"

namespace receivables {

namespace {

// The grid's format text: the selector, then the search's fields under their headings.
QList<session::RecordListModel::Column> SearchColumns()
{
    return {{QStringLiteral("  "), QString()},
            {QStringLiteral("Hospital #"), QStringLiteral("Hospital #")},
            {QStringLiteral("ADM. Num."), QStringLiteral("Admission #")},
            {QStringLiteral(" Patient Name                    "), QStringLiteral("Patient Name")},
            {QStringLiteral("Admission Date     "), QStringLiteral("Admission Date"), &modGlobals::ListDateShown},
            {QStringLiteral("Discharged Date    "), QStringLiteral("Discharged Date"), &modGlobals::ListDateShown},
            {QStringLiteral("Billing Date       "), QStringLiteral("Billing Date"), &modGlobals::ListDateShown}};
}

}  // namespace

ReceivableSearchRows::ReceivableSearchRows(QObject* parent) : RecordListModel(SearchColumns(), parent) {}

void ReceivableSearchRows::Bind(const db::Recordset& rows, int emptyRowsAfter)
{
    colours_.clear();
    RecordListModel::Bind(rows, emptyRowsAfter);
}

void ReceivableSearchRows::SetColours(std::vector<QColor> colours)
{
    colours_ = std::move(colours);
    if (DataRows() > 0)
        Q_EMIT dataChanged(index(0, 0), index(DataRows() - 1, columnCount() - 1), {Qt::ForegroundRole});
}

QColor ReceivableSearchRows::Colour(int row) const
{
    return row >= 0 && row < DataRows() && size_t(row) < colours_.size() ? colours_[size_t(row)] : QColor();
}

QVariant ReceivableSearchRows::data(const QModelIndex& index, int role) const
{
    if (role == Qt::ForegroundRole) {
        const QColor colour = index.isValid() ? Colour(index.row()) : QColor();
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    return RecordListModel::data(index, role);
}

QVariant ReceivableSearchRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return RecordListModel::headerData(section, orientation, role);
}

}  // namespace receivables
