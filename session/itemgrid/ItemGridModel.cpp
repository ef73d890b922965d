#include "session/itemgrid/ItemGridModel.h"

namespace itemgrid {

QStringList FormatHeadings(const QString& formatString, QList<bool>* leftAligned)
{
    QStringList headings;
    for (QString heading : formatString.split(QLatin1Char('|'))) {
        const bool left = heading.startsWith(QLatin1Char('<'));
        if (left)
            heading.remove(0, 1);
        headings << heading;
        if (leftAligned)
            leftAligned->append(left);
    }
    return headings;
}

ItemGridModel::ItemGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void ItemGridModel::Reset(const QString& formatString, int columns)
{
    beginResetModel();
    leftAligned_.clear();
    headings_ = FormatHeadings(formatString, &leftAligned_);
    // The column count decides: headings past it are dropped, columns past the headings have none.
    headings_.resize(columns);
    leftAligned_.resize(columns);
    lines_ = {QStringList(columns)};
    colours_ = {CellColours{QList<QColor>(columns), QList<QColor>(columns)}};
    endResetModel();
}

QString ItemGridModel::TextMatrix(int row, int column) const
{
    if (column < 0 || column >= Cols())
        return {};
    if (row == 0)
        return headings_[column];
    return row > 0 && row < Rows() ? lines_[row - 1][column] : QString();
}

void ItemGridModel::SetTextMatrix(int row, int column, const QString& text)
{
    if (row < 1 || row >= Rows() || column < 0 || column >= Cols())
        return;
    lines_[row - 1][column] = text;
    const QModelIndex cell = index(row - 1, column);
    Q_EMIT dataChanged(cell, cell);
}

void ItemGridModel::BlankLine(int row, int first, int last)
{
    if (row < 1 || row >= Rows())
        return;
    if (last < 0 || last >= Cols())
        last = Cols() - 1;
    // An emptied cell keeps no colour of the line it held.
    for (int column = qMax(0, first); column <= last; ++column) {
        lines_[row - 1][column].clear();
        colours_[row - 1].back[column] = QColor();
        colours_[row - 1].fore[column] = QColor();
    }
    Q_EMIT dataChanged(index(row - 1, 0), index(row - 1, Cols() - 1));
}

void ItemGridModel::AddItem()
{
    beginInsertRows({}, int(lines_.size()), int(lines_.size()));
    lines_.append(QStringList(Cols()));
    colours_.append(CellColours{QList<QColor>(Cols()), QList<QColor>(Cols())});
    endInsertRows();
}

void ItemGridModel::RemoveItem(int row)
{
    if (row < 1 || row >= Rows() || lines_.size() == 1)
        return;
    beginRemoveRows({}, row - 1, row - 1);
    lines_.removeAt(row - 1);
    colours_.removeAt(row - 1);
    endRemoveRows();
}

int ItemGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(lines_.size());
}

int ItemGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Cols();
}

QVariant ItemGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return lines_[index.row()][index.column()];
    if (role == Qt::TextAlignmentRole && leftAligned_[index.column()])
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::BackgroundRole && colours_[index.row()].back[index.column()].isValid())
        return colours_[index.row()].back[index.column()];
    if (role == Qt::ForegroundRole && colours_[index.row()].fore[index.column()].isValid())
        return colours_[index.row()].fore[index.column()];
    return {};
}

bool ItemGridModel::HasCell(int row, int column) const
{
    return row >= 1 && row < Rows() && column >= 0 && column < Cols();
}

void ItemGridModel::SetCellColour(int row, int column, const QColor& colour, QList<QColor> CellColours::*part, int role)
{
    if (!HasCell(row, column))
        return;
    (colours_[row - 1].*part)[column] = colour;
    const QModelIndex cell = index(row - 1, column);
    Q_EMIT dataChanged(cell, cell, {role});
}

void ItemGridModel::SetCellBackColor(int row, int column, const QColor& colour)
{
    SetCellColour(row, column, colour, &CellColours::back, Qt::BackgroundRole);
}

void ItemGridModel::SetCellForeColor(int row, int column, const QColor& colour)
{
    SetCellColour(row, column, colour, &CellColours::fore, Qt::ForegroundRole);
}

QColor ItemGridModel::CellBackColor(int row, int column) const
{
    return HasCell(row, column) ? colours_[row - 1].back[column] : QColor();
}

QColor ItemGridModel::CellForeColor(int row, int column) const
{
    return HasCell(row, column) ? colours_[row - 1].fore[column] : QColor();
}

QVariant ItemGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= Cols())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return headings_[section];
    if (role == Qt::TextAlignmentRole)
        return int((leftAligned_[section] ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    return {};
}

}  // namespace itemgrid
