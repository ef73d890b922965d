#include "charges/window/PostedChargesModel.h"

#include <QColor>

#include "platform/db/Recordset.h"

namespace charges {

namespace {
const QStringList kHeadings = {QStringLiteral(" "),      QStringLiteral("Dept."),  QStringLiteral("Item. #"),
                               QStringLiteral(" Item   Description"), QStringLiteral("QTY"), QStringLiteral("Amount"),
                               QStringLiteral("ChargeSlip #")};
}

PostedChargesModel::PostedChargesModel(QObject* parent) : QAbstractTableModel(parent) {}

void PostedChargesModel::Reset(const db::Recordset& result, int minimumRows)
{
    beginResetModel();
    rows_ = result;
    revoked_.clear();
    marks_.clear();
    blankRows_ = std::max(0, minimumRows - result.RecordCount());
    endResetModel();
}

QString PostedChargesModel::Text(int row, int column) const
{
    if (column == 0)
        return Mark(row);
    // The result's own first column is never shown: column 0 is the tick mark.
    if (row < 0 || row >= rows_.RecordCount() || column < 1 || column >= kColumns || column >= rows_.FieldCount())
        return {};
    rows_.Move(row);
    return rows_.Text(column);
}

void PostedChargesModel::MarkRevokedRows()
{
    revoked_.resize(rowCount());
    for (int row = 0; row < revoked_.size(); ++row)
        revoked_[row] = Text(row, kQuantity).startsWith(u'-');
    if (!revoked_.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(int(revoked_.size()) - 1, kColumns - 1), {Qt::ForegroundRole});
}

void PostedChargesModel::DrawCheckColumn()
{
    marks_ = QStringList(QList<QString>(rowCount(), kUnticked));
    if (!marks_.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(int(marks_.size()) - 1, 0));
}

void PostedChargesModel::SetMark(int row, const QString& mark)
{
    if (row < 0 || row >= marks_.size())
        return;
    marks_[row] = mark;
    Q_EMIT dataChanged(index(row, 0), index(row, 0));
}

int PostedChargesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_.RecordCount() + blankRows_; }
int PostedChargesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant PostedChargesModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole)
        return Text(index.row(), index.column());
    if (role == Qt::ForegroundRole && index.column() == 0 && !Mark(index.row()).isEmpty())
        return QColor(0xFF, 0xFF, 0xFF);  // the mark's letter stays unseen: the delegate draws the box
    if (role == Qt::ForegroundRole && IsRevokedRow(index.row()))
        return QColor(0xFF, 0, 0);
    if (role == Qt::TextAlignmentRole && index.column() == 0)
        return int(Qt::AlignCenter);
    return {};
}

QVariant PostedChargesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
        return kHeadings.value(section);
    if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

}  // namespace charges
