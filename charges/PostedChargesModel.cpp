#include "charges/PostedChargesModel.h"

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
    blankRows_ = std::max(0, minimumRows - result.RecordCount());
    endResetModel();
}

QString PostedChargesModel::Text(int row, int column) const
{
    // Column 0 is the mark the revocation draws; the result's own first column is never shown.
    if (row < 0 || row >= rows_.RecordCount() || column < 1 || column >= kColumns || column >= rows_.FieldCount())
        return {};
    rows_.Move(row);
    return rows_.Text(column);
}

int PostedChargesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_.RecordCount() + blankRows_; }
int PostedChargesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant PostedChargesModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole)
        return Text(index.row(), index.column());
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
