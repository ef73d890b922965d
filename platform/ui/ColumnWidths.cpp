#include "platform/ui/ColumnWidths.h"

#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>
#include <typeinfo>

namespace modGlobals {

namespace {

// The rows a column's width is measured on: a screenful and more. Measuring every row of a long list
// (Qt's default goes to 1000) cost more than the query that filled it.
constexpr int kRowsMeasured = 50;

// Stands in for a grid's plain delegate while its columns are measured, so each distinct text is laid out
// once: those cells differ in nothing but their text, and laying the same text out again for every row
// that repeats it cost more than reading the rows.
class MeasureEachTextOnce : public QStyledItemDelegate {
public:
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QVariant shown = index.data(Qt::DisplayRole);
        if (!shown.isValid())  // a blank row's cell, which holds no text at all
            return QStyledItemDelegate::sizeHint(option, index);
        const QString text = shown.toString();
        const auto found = sizes_.constFind(text);
        if (found != sizes_.constEnd())
            return *found;
        return *sizes_.insert(text, QStyledItemDelegate::sizeHint(option, index));
    }
    void Forget() { sizes_.clear(); }

private:
    mutable QHash<QString, QSize> sizes_;
};

// Calls back whenever the watched widget is shown or takes a new size.
class SizeWatcher : public QObject {
public:
    SizeWatcher(QWidget& watched, std::function<void()> sized) : QObject(&watched), sized_(std::move(sized))
    {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            sized_();
        return false;
    }

private:
    std::function<void()> sized_;
};

// Sizes the columns given to their contents; widenOnly keeps a column that was wider as it was.
void SizeToContents(QTableView& grid, int firstColumn, int columns, bool widenOnly)
{
    grid.horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
    // Only a plain delegate is stood in for: a window's own delegate may size a cell by more than its text.
    QAbstractItemDelegate* const own = grid.itemDelegate();
    const bool plain = own && typeid(*own) == typeid(QStyledItemDelegate);
    MeasureEachTextOnce once;
    if (plain)
        grid.setItemDelegate(&once);
    for (int column = firstColumn; column < firstColumn + columns; ++column) {
        if (grid.isColumnHidden(column) || (widenOnly && grid.columnWidth(column) == 0))
            continue;
        once.Forget();  // a column's cells are measured as that column's
        const int laidOut = grid.columnWidth(column);
        grid.resizeColumnToContents(column);
        if (widenOnly)
            grid.setColumnWidth(column, std::max(grid.columnWidth(column), laidOut));
    }
    if (plain)
        grid.setItemDelegate(own);
}

}  // namespace

void WidenToContents(QTableView& grid, int firstColumn, int columns)
{
    SizeToContents(grid, firstColumn, columns, true);
}

void FitToContents(QTableView& grid)
{
    SizeToContents(grid, 0, grid.model() ? grid.model()->columnCount() : 0, false);
}

void WhenSized(QWidget& widget, std::function<void()> sized)
{
    new SizeWatcher(widget, std::move(sized));
}

void GiveWayToOtherColumns(QTableView& grid, int column)
{
    const int laidOut = grid.columnWidth(column);
    WhenSized(*grid.viewport(), [&grid, column, laidOut] {
        const QHeaderView& header = *grid.horizontalHeader();
        int others = 0;
        for (int shown = 0; shown < header.count(); ++shown)
            if (shown != column && !header.isSectionHidden(shown))
                others += header.sectionSize(shown);
        const QString heading = grid.model() ? grid.model()->headerData(column, Qt::Horizontal).toString() : QString();
        const int least = header.fontMetrics().horizontalAdvance(heading) +
                          2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        grid.setColumnWidth(column, std::clamp(grid.viewport()->width() - others, std::min(least, laidOut), laidOut));
    });
}

}  // namespace modGlobals
