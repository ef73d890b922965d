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
    SetRowColour({});
    RecordListModel::Bind(rows, emptyRowsAfter);
}

void ReceivableSearchRows::SetColours(std::vector<QColor> colours)
{
    SetRowColour([colours = std::move(colours)](const RecordListModel&, int row) {
        return size_t(row) < colours.size() ? colours[size_t(row)] : QColor();
    });
}

QVariant ReceivableSearchRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return RecordListModel::headerData(section, orientation, role);
}

}  // namespace receivables
