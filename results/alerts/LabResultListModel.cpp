#include "results/alerts/LabResultListModel.h"

namespace results {

namespace {
const QString kTag = QStringLiteral("X");
}

LabResultListModel::LabResultListModel(const alert_grids::GridLayout& layout, int tagColumn, QObject* parent)
    : QAbstractTableModel(parent), layout_(layout), tagColumn_(tagColumn)
{
}

void LabResultListModel::Bind(const db::Recordset& rows)
{
    beginResetModel();
    rows_ = rows;
    tagged_.fill(false, rows_.RecordCount());
    endResetModel();
}

QString LabResultListModel::Text(int row, int column) const
{
    if (row < 0 || row >= DataRows() || column < 0 || column >= layout_.columns)
        return {};
    if (column == tagColumn_)
        return tagged_[row] ? kTag : QString();
    if (column >= rows_.FieldCount())
        return {};
    rows_.Move(row);
    return db::Recordset::ToText(rows_.Value(column));
}

void LabResultListModel::SetTagged(int row, bool tagged)
{
    if (row < 0 || row >= DataRows() || tagged_[row] == tagged)
        return;
    tagged_[row] = tagged;
    TagsChanged(row, row);
}

void LabResultListModel::TagAll(bool tagged)
{
    if (DataRows() == 0)
        return;
    tagged_.fill(tagged);
    TagsChanged(0, DataRows() - 1);
}

QList<int> LabResultListModel::TaggedRows() const
{
    QList<int> rows;
    for (int row = 0; row < tagged_.size(); ++row)
        if (tagged_[row])
            rows.append(row);
    return rows;
}

void LabResultListModel::TagsChanged(int firstRow, int lastRow)
{
    if (tagColumn_ >= 0)
        Q_EMIT dataChanged(index(firstRow, tagColumn_), index(lastRow, tagColumn_), {Qt::DisplayRole});
}

int LabResultListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(1, DataRows());
}

int LabResultListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : layout_.columns;
}

QVariant LabResultListModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && role == Qt::DisplayRole)
        return Text(index.row(), index.column());
    return {};
}

QVariant LabResultListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
        return layout_.headings.value(section);
    return {};
}

}  // namespace results
