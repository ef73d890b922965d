#include "session/shared/lists/RecordListModel.h"

namespace session {

RecordListModel::RecordListModel(QList<Column> columns, QObject* parent) : QAbstractTableModel(parent), columns_(std::move(columns))
{
    fieldIndex_.fill(-1, columns_.size());
}

QList<RecordListModel::Column> RecordListModel::ResultColumns(QList<Column> columns, const db::Recordset& rows, int firstColumn)
{
    while (columns.size() < firstColumn)
        columns.append({QString(), QString()});
    for (int field = 0; field < rows.FieldCount(); ++field) {
        const Column column = {rows.FieldName(field), rows.FieldName(field)};
        if (firstColumn + field < columns.size())
            columns[firstColumn + field] = column;
        else
            columns.append(column);
    }
    return columns;
}

void RecordListModel::Bind(const db::Recordset& rows, int emptyRowsAfter)
{
    Bind(columns_, rows, emptyRowsAfter);
}

void RecordListModel::Bind(QList<Column> columns, const db::Recordset& rows, int emptyRowsAfter)
{
    beginResetModel();
    columns_ = std::move(columns);
    fieldIndex_.fill(-1, columns_.size());
    rows_ = rows;
    emptyRows_ = emptyRowsAfter;
    typed_.clear();
    for (int column = 0; column < columns_.size(); ++column)
        fieldIndex_[column] = columns_[column].field.isEmpty() ? -1 : rows_.FieldIndex(columns_[column].field);
    endResetModel();
}

QString RecordListModel::Stored(int row, int column) const
{
    if (Typed(row, column))
        return typed_.value({row, column});
    if (row < 0 || row >= DataRows() || column < 0 || column >= columns_.size() || fieldIndex_[column] < 0)
        return {};
    rows_.Move(row);
    return rows_.Text(fieldIndex_[column]);
}

QString RecordListModel::Text(int row, int column) const
{
    if (column >= 0 && column < columns_.size() && columns_[column].shownValue && !Typed(row, column)) {
        if (row < 0 || row >= DataRows() || fieldIndex_[column] < 0)
            return columns_[column].shownValue(QVariant());
        rows_.Move(row);
        return columns_[column].shownValue(rows_.Value(fieldIndex_[column]));
    }
    const QString stored = Stored(row, column);
    const bool ownForm = column >= 0 && column < columns_.size() && columns_[column].shown && !Typed(row, column);
    return ownForm ? columns_[column].shown(stored) : stored;
}

void RecordListModel::SetText(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    typed_.insert({row, column}, text);
    const QModelIndex cell = index(row, column);
    Q_EMIT dataChanged(cell, cell, {Qt::DisplayRole});
}

void RecordListModel::AddEmptyRows(int count)
{
    if (count <= 0)
        return;
    beginInsertRows({}, rowCount(), rowCount() + count - 1);
    emptyRows_ += count;
    endInsertRows();
}

void RecordListModel::SetRowColour(RowColour colour)
{
    rowColour_ = std::move(colour);
    if (DataRows() > 0)
        Q_EMIT dataChanged(index(0, 0), index(DataRows() - 1, columnCount() - 1), {Qt::ForegroundRole});
}

QColor RecordListModel::Colour(int row) const
{
    return rowColour_ && row >= 0 && row < DataRows() ? rowColour_(*this, row) : QColor();
}

int RecordListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : DataRows() + emptyRows_;
}

int RecordListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::ForegroundRole) {
        const QColor colour = Colour(index.row());
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    if (role != Qt::DisplayRole)
        return {};
    return Text(index.row(), index.column());
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= columns_.size())
        return {};
    return columns_[section].heading;
}

}  // namespace session
