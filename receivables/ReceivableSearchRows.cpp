#include "receivables/ReceivableSearchRows.h"

namespace receivables {

namespace {

// A date as the store writes it ('yyyy-MM-dd HH:mm:ss') as the grid shows it ("12/10/2026 02:05 PM");
// other text as it is. Rewritten character by character into a text of its final length, without parsing.
QString GridDate(const QString& stored)
{
    if (stored.size() < 16 || stored[4] != u'-' || stored[7] != u'-' || stored[10] != u' ' || stored[13] != u':')
        return stored;
    const int hour = QStringView(stored).mid(11, 2).toInt();
    const int shownHour = hour % 12 == 0 ? 12 : hour % 12;
    QString shown(19, Qt::Uninitialized);
    QChar* out = shown.data();
    const QChar* in = stored.constData();
    const auto copy = [&out, in](int from, int count) {
        for (int i = 0; i < count; ++i)
            *out++ = in[from + i];
    };
    copy(5, 2);
    *out++ = u'/';
    copy(8, 2);
    *out++ = u'/';
    copy(0, 4);
    *out++ = u' ';
    *out++ = QChar(u'0' + shownHour / 10);
    *out++ = QChar(u'0' + shownHour % 10);
    *out++ = u':';
    copy(14, 2);
    *out++ = u' ';
    *out++ = hour < 12 ? u'A' : u'P';
    *out++ = u'M';
    return shown;
}

// The grid's format text: the selector, then the search's fields under their headings.
QList<session::RecordListModel::Column> SearchColumns()
{
    return {{QStringLiteral("  "), QString()},
            {QStringLiteral("Hospital #"), QStringLiteral("Hospital #")},
            {QStringLiteral("ADM. Num."), QStringLiteral("Admission #")},
            {QStringLiteral(" Patient Name                    "), QStringLiteral("Patient Name")},
            {QStringLiteral("Admission Date     "), QStringLiteral("Admission Date"), &GridDate},
            {QStringLiteral("Discharged Date    "), QStringLiteral("Discharged Date"), &GridDate},
            {QStringLiteral("Billing Date       "), QStringLiteral("Billing Date"), &GridDate}};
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
