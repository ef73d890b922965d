#include "results/laboratory/LabListModel.h"

#include <QBrush>

#include "results/laboratory/LabResults.h"

namespace results {

namespace {
constexpr int kSectionColumn = 5;
constexpr int kLastShadedColumn = 6;
}  // namespace

LabListModel::LabListModel(QObject* parent)
    : QAbstractTableModel(parent), layout_(LayoutOf(ResultList::Laboratory)), headings_(Headings(layout_))
{
    fieldIndex_.fill(-1, layout_.fields.size());
}

void LabListModel::Bind(const db::Recordset& results)
{
    beginResetModel();
    rows_ = results;
    for (int field = 0; field < layout_.fields.size(); ++field)
        fieldIndex_[field] = rows_.FieldIndex(layout_.fields[field]);
    sectionIndex_ = fieldIndex_[kSectionColumn - 1];
    endResetModel();
}

QString LabListModel::Text(int row, int column) const
{
    if (row < 0 || row >= DataRows() || column < 1 || column > fieldIndex_.size() || fieldIndex_[column - 1] < 0)
        return {};
    rows_.Move(row);
    return DisplayText(rows_.Value(fieldIndex_[column - 1]));
}

QVariant LabListModel::Background(int row, int column) const
{
    // The marker column keeps the grid's own background; so does a section without a colour of its own.
    if (row < 0 || row >= DataRows() || column < 1 || column > kLastShadedColumn || sectionIndex_ < 0)
        return {};
    rows_.Move(row);
    const std::optional<QColor> colour = SectionColour(rows_.Text(sectionIndex_));
    return colour ? QVariant(QBrush(*colour)) : QVariant();
}

int LabListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(1, DataRows());
}

int LabListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : layout_.Columns();
}

QVariant LabListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return Text(index.row(), index.column());
    if (role == Qt::BackgroundRole)
        return Background(index.row(), index.column());
    return {};
}

QVariant LabListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
        return headings_.value(section);
    return {};
}

}  // namespace results
