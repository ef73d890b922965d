#include "results/laboratory/LabTabularModel.h"

namespace results {

LabTabularModel::LabTabularModel(QObject* parent) : QAbstractTableModel(parent)
{
    sectionFont_.setBold(true);
}

void LabTabularModel::Show(TabularTable table)
{
    beginResetModel();
    table_ = std::move(table);
    headings_.clear();
    const bool empty = table_.rows.isEmpty();
    headings_ << (empty ? QString() : QStringLiteral("             EXAMINATION")) << (empty ? QString() : QStringLiteral("NORMAL VALUES"));
    for (const QDate& day : table_.days)
        headings_ << (empty ? QString() : DayHeader(day));
    headings_ << QString();
    endResetModel();
}

int LabTabularModel::rowCount(const QModelIndex& parent) const
{
    // No exam: the header row and two empty rows.
    return parent.isValid() ? 0 : (table_.rows.isEmpty() ? 2 : int(table_.rows.size()));
}

int LabTabularModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : table_.Columns();
}

QVariant LabTabularModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= table_.rows.size())
        return {};
    if (role == Qt::DisplayRole)
        return table_.rows[index.row()].value(index.column());
    if (role == Qt::FontRole && index.column() == 0 && table_.sectionRows[index.row()])
        return sectionFont_;
    return {};
}

QVariant LabTabularModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
        return headings_.value(section);
    return {};
}

}  // namespace results
