#include "session/orders/CatalogueListModel.h"

#include <algorithm>

namespace orders {

namespace {

// Case-blind order of two texts as QString::compare gives it. Lines are nearly always plain ASCII, where
// that is the order of their lower-case letters; the first other character hands the whole comparison
// to Qt's full case folding. Thousands of lines are checked at every chart opening.
int CompareCaseBlind(const QString& a, const QString& b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x >= 0x80 || y >= 0x80)
            return QString::compare(a, b, Qt::CaseInsensitive);
        if (x == y)
            continue;
        x = x >= u'A' && x <= u'Z' ? char16_t(x + 32) : x;
        y = y >= u'A' && y <= u'Z' ? char16_t(y + 32) : y;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

bool LineBefore(const QString& a, const QString& b)
{
    const int order = CompareCaseBlind(a, b);
    return order != 0 ? order < 0 : a < b;
}

CatalogueListModel::CatalogueListModel(QObject* parent) : QAbstractListModel(parent) {}

void CatalogueListModel::Clear()
{
    beginResetModel();
    lines_.clear();
    endResetModel();
}

int CatalogueListModel::SortedPlace(const QString& line) const
{
    const auto at = std::upper_bound(lines_.begin(), lines_.end(), line,
                                     [](const QString& text, const Entry& entry) { return LineBefore(text, entry.text); });
    return int(at - lines_.begin());
}

int CatalogueListModel::AddLine(const QString& line)
{
    const int place = SortedPlace(line);
    beginInsertRows({}, place, place);
    lines_.insert(lines_.begin() + place, Entry{line, false});
    endInsertRows();
    return place;
}

void CatalogueListModel::SetLines(std::vector<QString> lines)
{
    // The sources give their rows in this order already; sorting is then only the check.
    if (!std::is_sorted(lines.begin(), lines.end(), LineBefore))
        std::stable_sort(lines.begin(), lines.end(), LineBefore);
    beginResetModel();
    lines_.clear();
    lines_.reserve(lines.size());
    for (QString& line : lines)
        lines_.push_back(Entry{std::move(line), false});
    endResetModel();
}

int CatalogueListModel::Find(const QString& line) const
{
    // Sorted, so the search starts at the line's own place; equal texts sit side by side.
    const auto from = std::lower_bound(lines_.begin(), lines_.end(), line,
                                       [](const Entry& entry, const QString& text) { return LineBefore(entry.text, text); });
    for (auto at = from; at != lines_.end() && !LineBefore(line, at->text); ++at)
        if (at->text == line)
            return int(at - lines_.begin());
    return -1;
}

void CatalogueListModel::SetTicked(int index, bool ticked)
{
    if (index < 0 || index >= Count() || lines_[std::size_t(index)].ticked == ticked)
        return;
    lines_[std::size_t(index)].ticked = ticked;
    const QModelIndex changed = this->index(index);
    Q_EMIT dataChanged(changed, changed, {Qt::CheckStateRole});
}

bool CatalogueListModel::Untick(const QString& line)
{
    // Of equal lines the ticked one is the one an order came from.
    int index = Find(line);
    if (index < 0)
        return false;
    for (int at = index; at < Count() && Line(at) == line; ++at)
        if (IsTicked(at)) {
            index = at;
            break;
        }
    SetTicked(index, false);
    return true;
}

int CatalogueListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant CatalogueListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return {};
    const Entry& entry = lines_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return entry.text;
    case Qt::CheckStateRole:
        return entry.ticked ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool CatalogueListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= Count())
        return false;
    const bool ticked = value.toInt() == Qt::Checked;
    SetTicked(index.row(), ticked);
    Q_EMIT LineClicked(index.row(), ticked);
    return true;
}

Qt::ItemFlags CatalogueListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

}  // namespace orders
