#include "session/orders/OrderBasket.h"

namespace orders {

namespace {

using Field = QString OrderRow::*;

// Column n holds the field at n; column 0 holds nothing.
const std::array<Field, kBasketColumns>& Fields()
{
    static const std::array<Field, kBasketColumns> fields = {
        nullptr,          &OrderRow::Dept,       &OrderRow::Code,
        &OrderRow::Description, &OrderRow::Qty,  &OrderRow::Amount,
        &OrderRow::Section, &OrderRow::Stat,     &OrderRow::Remarks,
        &OrderRow::List,  &OrderRow::String,     &OrderRow::Index,
        &OrderRow::Specimen, &OrderRow::Transplant, &OrderRow::Dialysis,
        &OrderRow::AMPickUp, &OrderRow::PortableMachine, &OrderRow::Reason,
        &OrderRow::RequestGridValue, &OrderRow::Unused, &OrderRow::IncludePreviousSample,
    };
    return fields;
}

}  // namespace

QString OrderRow::Cell(int column) const
{
    if (column <= kBasketBlank || column >= kBasketColumns)
        return {};
    return this->*Fields()[std::size_t(column)];
}

void OrderRow::SetCell(int column, const QString& text)
{
    if (column > kBasketBlank && column < kBasketColumns)
        this->*Fields()[std::size_t(column)] = text;
}

const std::array<QString, kBasketColumns>& BasketHeaders()
{
    static const std::array<QString, kBasketColumns> headers = {
        QStringLiteral(" "),       QStringLiteral("DEPT"),    QStringLiteral("CODE"),       QStringLiteral("DESCRIPTION"),
        QStringLiteral("QTY"),     QStringLiteral("AMOUNT"),  QStringLiteral("SECTION"),    QStringLiteral("STAT"),
        QStringLiteral("REMARKS"), QStringLiteral("LIST"),    QStringLiteral("STRING"),     QStringLiteral("INDEX"),
        QStringLiteral("SPECIMEN"), QStringLiteral("TRANSPLANT"), QStringLiteral("DIALYSIS"),
    };
    return headers;
}

OrderBasketModel::OrderBasketModel(QObject* parent) : QAbstractTableModel(parent), rows_(1) {}

void OrderBasketModel::Clear()
{
    beginResetModel();
    rows_.assign(1, OrderRow{});
    endResetModel();
}

bool OrderBasketModel::IsEmpty() const
{
    return rows_.size() == 1 && rows_.front().Dept.isEmpty();
}

int OrderBasketModel::Add(const OrderRow& row)
{
    if (rows_.front().Dept.isEmpty() && rows_.size() == 1) {
        rows_.front() = row;
        Q_EMIT dataChanged(index(0, 0), index(0, kBasketColumns - 1));
        return 0;
    }
    const int at = Count();
    beginInsertRows({}, at, at);
    rows_.push_back(row);
    endInsertRows();
    return at;
}

int OrderBasketModel::FindOrder(const QString& dept, const QString& code) const
{
    for (int row = 0; row < Count(); ++row)
        if (rows_[std::size_t(row)].Dept == dept && rows_[std::size_t(row)].Code.trimmed() == code.trimmed())
            return row;
    return -1;
}

QString OrderBasketModel::Text(int row, int column) const
{
    if (row < 0 || row >= Count())
        return {};
    return rows_[std::size_t(row)].Cell(column);
}

void OrderBasketModel::SetAmount(int row, const QString& amount)
{
    if (row < 0 || row >= Count())
        return;
    rows_[std::size_t(row)].Amount = amount;
    Q_EMIT dataChanged(index(row, kBasketAmount), index(row, kBasketAmount));
}

void OrderBasketModel::Remove(int row)
{
    if (row < 0 || row >= Count())
        return;
    if (Count() == 1) {
        rows_.front() = OrderRow{};
        Q_EMIT dataChanged(index(0, 0), index(0, kBasketColumns - 1));
        return;
    }
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

int OrderBasketModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

int OrderBasketModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kBasketColumns;
}

QVariant OrderBasketModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return Text(index.row(), index.column());
}

QVariant OrderBasketModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 && section < kBasketColumns)
        return BasketHeaders()[std::size_t(section)];
    if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal) {
        // Centred where the header's format gives no "<": QTY and STAT and the hidden columns after LIST.
        const bool centred = section == kBasketQty || section == kBasketStat || (section >= kBasketList && section <= kBasketDialysis);
        return QVariant::fromValue(Qt::Alignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter));
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace orders
