#include "charges/window/PostedChargesModel.h"

#include <QColor>
#include <QTableView>
#include <algorithm>

#include "platform/db/CommitCount.h"
#include "platform/db/Recordset.h"

namespace charges {

namespace {
const QStringList kHeadings = {QStringLiteral(" "),      QStringLiteral("Dept."),  QStringLiteral("Item. #"),
                               QStringLiteral(" Item   Description"), QStringLiteral("QTY"), QStringLiteral("Amount"),
                               QStringLiteral("ChargeSlip #")};
}

PostedChargesModel::PostedChargesModel(QObject* parent) : QAbstractTableModel(parent), headings_(kHeadings) {}

PostedChargesModel::PostedChargesModel(int columns, QStringList headings, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns), firstField_(-1), headings_(std::move(headings))
{
}

void PostedChargesModel::Reset(const db::Recordset& result, int minimumRows)
{
    beginResetModel();
    rows_ = result;
    revoked_.clear();
    marks_.clear();
    blankRows_ = std::max(0, minimumRows - result.RecordCount());
    filledAt_ = db::TransactionsCommitted();
    endResetModel();
}

bool PostedChargesModel::MayHaveChanged() const
{
    return !filledAt_ || *filledAt_ != db::TransactionsCommitted();
}

void PostedChargesModel::KeepingTicks(const std::function<void()>& refill)
{
    const auto line = [this](int row) {
        QStringList cells;
        for (int column = 1; column < columns_; ++column)
            cells << Text(row, column);
        return cells;
    };
    QList<QStringList> ticked;
    for (int row = 0; row < PostedRows(); ++row)
        if (Mark(row) == kTicked)
            ticked << line(row);
    refill();
    // Two alike lines (one item twice on a slip) keep as many ticks as they had.
    for (int row = 0; row < PostedRows() && !ticked.isEmpty(); ++row) {
        if (Mark(row).isEmpty())
            return;  // no tick column drawn
        if (ticked.removeOne(line(row)))
            SetMark(row, kTicked);
    }
}

QString PostedChargesModel::Text(int row, int column) const
{
    if (column == 0)
        return Mark(row);
    // Column 0 is the tick mark: a result field standing there is never shown.
    const int field = column + firstField_;
    if (row < 0 || row >= rows_.RecordCount() || column < 1 || column >= columns_ || field >= rows_.FieldCount())
        return {};
    rows_.Move(row);
    return rows_.Text(field);
}

void PostedChargesModel::MarkRevokedRows()
{
    revoked_.resize(rowCount());
    for (int row = 0; row < revoked_.size(); ++row)
        revoked_[row] = Text(row, kQuantity).startsWith(u'-');
    if (!revoked_.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(int(revoked_.size()) - 1, columns_ - 1), {Qt::ForegroundRole});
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
int PostedChargesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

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
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal) {
        // Past the headings the window gives, a column shown is headed by its field's name, as a list bound
        // to a result is.
        const int field = section + firstField_;
        if (section < headings_.size() || section < 1 || field >= rows_.FieldCount())
            return headings_.value(section);
        return rows_.FieldName(field);
    }
    if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

int WholeTextWidth(const QTableView& view, int column, int atLeast)
{
    // Every row's date has the one length: the first row's, measured by the view's own delegate (padding
    // included) and its grid line, stands for all, and no other row is read for it.
    const QAbstractItemModel* model = view.model();
    if (!model || model->rowCount() == 0)
        return atLeast;
    const int cell = view.sizeHintForIndex(model->index(0, column)).width() + (view.showGrid() ? 1 : 0);
    return std::max(atLeast, cell);
}

}  // namespace charges
