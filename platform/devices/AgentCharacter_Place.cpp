// Where the assistant stands: off what the user reads and works in the window with the keys.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextEdit>
#include <algorithm>
#include <tuple>

#include "platform/devices/AgentCharacter.h"

namespace devices {

namespace {

// Pixels a side of the blocks the screen is read in: a line of text spans two, and the spots tried lie
// one block apart.
constexpr int kAgentBlock = 8;

qint64 AgentOverlap(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

// The part of a list that holds its cells: the empty space below the last row and right of the last
// column shows nothing; a header, its sections.
QRect AgentListCells(const QAbstractItemView& view, const QRect& area)
{
    if (const auto* header = qobject_cast<const QHeaderView*>(&view)) {
        QRect sections = area;
        const int length = header->length() - header->offset();
        if (header->orientation() == Qt::Horizontal)
            sections.setWidth(std::min(area.width(), length));
        else
            sections.setHeight(std::min(area.height(), length));
        return sections.isValid() ? sections : QRect();
    }
    const QAbstractItemModel* model = view.model();
    if (!model)
        return area;
    const int rows = model->rowCount(view.rootIndex());
    const int columns = model->columnCount(view.rootIndex());
    if (rows == 0 || columns == 0)
        return {};
    QRect last;
    for (int column = columns - 1; column >= 0 && !last.isValid(); --column)
        last = view.visualRect(model->index(rows - 1, column, view.rootIndex()));
    if (!last.isValid())
        return area;
    const QPoint corner = view.viewport()->mapToGlobal(last.bottomRight());
    QRect cells = area;
    cells.setBottom(std::min(area.bottom(), corner.y()));
    cells.setRight(std::min(area.right(), corner.x()));
    return cells.isValid() ? cells : QRect();
}

bool AgentIsDrawnPage(const QWidget& widget)
{
    const QWidget* viewport = widget.parentWidget();
    const auto* scroll = viewport ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
    return scroll && scroll->widget() == &widget && widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
}

bool AgentIsField(const QWidget& widget)
{
    // A framed label is a box the program writes in (a name beside its code), to be read once filled. A
    // scroll bar is worked too: on a small screen its arrows are the way to what lies beyond the view.
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return !label->text().trimmed().isEmpty() || !label->pixmap().isNull() || label->frameWidth() > 0;
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QTextEdit*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget) ||
           qobject_cast<const QTabBar*>(&widget) || qobject_cast<const QMenuBar*>(&widget) ||
           qobject_cast<const QScrollBar*>(&widget);
}

// A group box's title, where it is written on the box's frame; empty for one without a title.
QRect AgentGroupTitle(const QGroupBox& box)
{
    if (box.title().trimmed().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (box.isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.textAlignment = box.alignment();
    QRect title = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    if (box.isCheckable())
        title |= box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, &box);
    return title;
}

// A window on the screen, frame and title bar included: a child window of the main window by its frame
// there, a window of its own by its frame on the screen; none for no window.
QRect AgentWindowArea(const QWidget* window)
{
    if (!window)
        return {};
    if (qobject_cast<const QMdiSubWindow*>(window))
        return QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
    return window->frameGeometry();
}

}  // namespace

AgentCharacter::Cover::Cover(const QRect& bounds)
    : bounds_(bounds),
      columns_(std::max(0, (bounds.width() + kAgentBlock - 1) / kAgentBlock)),
      rows_(std::max(0, (bounds.height() + kAgentBlock - 1) / kAgentBlock))
{
    marks_.fill(0, qsizetype(columns_) * rows_);
}

void AgentCharacter::Cover::Mark(const QRect& area)
{
    const QRect local = area.intersected(bounds_).translated(-bounds_.topLeft());
    if (local.isEmpty())
        return;
    for (int row = local.top() / kAgentBlock; row <= local.bottom() / kAgentBlock; ++row)
        std::fill_n(marks_.begin() + qsizetype(row) * columns_ + local.left() / kAgentBlock,
                    local.right() / kAgentBlock - local.left() / kAgentBlock + 1, char(1));
}

void AgentCharacter::Cover::MarkWritten(const QImage& drawn, const QPoint& topLeft)
{
    QImage image = drawn.convertToFormat(QImage::Format_RGB32);
    if (drawn.devicePixelRatio() != 1.0)  // read in the screen's pixels, where the spots are measured
        image = image.scaled(drawn.deviceIndependentSize().toSize());
    // Read in the blocks of the screen, so that a marked block is one the page writes on.
    const QPoint origin = topLeft - bounds_.topLeft();
    for (int top = origin.y() - ((origin.y() % kAgentBlock) + kAgentBlock) % kAgentBlock; top < origin.y() + image.height(); top += kAgentBlock)
        for (int left = origin.x() - ((origin.x() % kAgentBlock) + kAgentBlock) % kAgentBlock; left < origin.x() + image.width(); left += kAgentBlock) {
            const QRect block = QRect(left, top, kAgentBlock, kAgentBlock).translated(-origin).intersected(image.rect());
            if (block.isEmpty())
                continue;
            // Paper, margins and the grey around the pages are each of one colour; writing is not.
            const QRgb first = image.pixel(block.topLeft());
            bool written = false;
            for (int y = block.top(); y <= block.bottom() && !written; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                for (int x = block.left(); x <= block.right() && !written; ++x)
                    written = line[x] != first;
            }
            if (written)
                Mark(QRect(left, top, kAgentBlock, kAgentBlock).translated(bounds_.topLeft()));
        }
}

void AgentCharacter::Cover::Sum()
{
    sums_.fill(0, qsizetype(columns_ + 1) * (rows_ + 1));
    for (int row = 0; row < rows_; ++row)
        for (int column = 0; column < columns_; ++column)
            sums_[(row + 1) * (columns_ + 1) + column + 1] = marks_[qsizetype(row) * columns_ + column] +
                                                             sums_[(row + 1) * (columns_ + 1) + column] +
                                                             sums_[row * (columns_ + 1) + column + 1] -
                                                             sums_[row * (columns_ + 1) + column];
}

int AgentCharacter::Cover::In(const QRect& area) const
{
    const QRect local = area.intersected(bounds_).translated(-bounds_.topLeft());
    if (local.isEmpty() || sums_.isEmpty())
        return 0;
    const int left = local.left() / kAgentBlock, right = local.right() / kAgentBlock + 1;
    const int top = local.top() / kAgentBlock, bottom = local.bottom() / kAgentBlock + 1;
    const auto sum = [this](int column, int row) { return sums_[row * (columns_ + 1) + column]; };
    return sum(right, bottom) - sum(left, bottom) - sum(right, top) + sum(left, top);
}

QWidget* AgentCharacter::KeysWindow() const
{
    for (QWidget* widget = KeysHolder(); widget; widget = widget->parentWidget()) {
        if (qobject_cast<QMdiSubWindow*>(widget) || widget->isWindow())
            return widget;
    }
    return nullptr;
}

// What the program's windows on show hold, on the screen: the fields, captions and buttons the user reads
// and works, the cells of the lists, and the writing on drawn pages; those of the window with the keys
// apart from the rest.
void AgentCharacter::MarkControls(Controls& controls, const QWidget* working) const
{
    // The title bar of that window: its title and its close box.
    const QRect frame = AgentWindowArea(working);
    if (const auto* child = qobject_cast<const QMdiSubWindow*>(working); child && !child->isMaximized())
        controls.work.Mark(QRect(frame.topLeft(), QSize(frame.width(), child->contentsRect().top())));
    else if (working && working->isWindow())
        controls.work.Mark(QRect(frame.topLeft(), QPoint(frame.right(), working->geometry().top() - 1)));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == this || !window->isVisible())
            continue;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            // Only what can be seen: a window behind the one in front, or the part of a page scrolled out
            // of its view, is hidden already.
            const QRect seen = widget->visibleRegion().boundingRect();
            if (seen.isEmpty())
                continue;
            const QRect area = seen.translated(widget->mapToGlobal(QPoint(0, 0)));
            const bool work = working && (working == widget || working->isAncestorOf(widget));
            Cover& cover = work ? controls.work : controls.others;
            if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
                cover.Mark(AgentListCells(*view, area));
                controls.lists << area;
            } else if (AgentIsDrawnPage(*widget)) {
                // A page a scroll area shows with no control on it is drawn, writing and all (a report's
                // pages): only its painting tells where it is written.
                cover.MarkWritten(widget->grab(seen).toImage(), area.topLeft());
                controls.lists << area;
            } else if (AgentIsField(*widget)) {
                cover.Mark(area);
            } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
                const QRect title = AgentGroupTitle(*box);
                if (!title.isEmpty())
                    cover.Mark(title.translated(box->mapToGlobal(QPoint(0, 0))).intersected(area));
            }
        }
    }
    controls.work.Sum();
    controls.others.Sum();
}

void AgentCharacter::Place()
{
    // The user's hand moves it while dragging, and where the user put it, it stays.
    if (dragging_)
        return;
    if (dragged_) {
        move(*dragged_);
        return;
    }
    // Spots over the main window, then over the screen, its corners first, the main window's bottom right
    // the first of all: the first where what is drawn (the figure, and the bubble while it speaks) hides
    // nothing of the window with the keys, nor of the others, and stands clear of that window; else the
    // one whose figure hides the least of the window with the keys, then whose bubble does, then whose
    // figure and then bubble hide the least of the others, then that covers the least of the box the user
    // types in, of the window with the keys, and of the lists and pages. The figure stands all the time, the
    // bubble only for a few seconds: where a window leaves no room for both, the figure is the one kept
    // clear. The window the user works in comes before those behind it (the Patient List behind a record
    // opened from it): what she is reading and typing is not covered to keep a window she is not using clear.
    QList<QRect> areas;
    if (anchor_ && anchor_->isVisible())
        areas << anchor_->frameGeometry();
    QScreen* screen = anchor_ ? anchor_->screen() : QGuiApplication::primaryScreen();
    if (screen)
        areas << screen->availableGeometry();
    QRect bounds;
    for (const QRect& area : std::as_const(areas))
        bounds |= area;
    const QWidget* window = KeysWindow();
    const QRect focused = AgentWindowArea(window);
    const QWidget* holder = KeysHolder();
    const QRect typing = holder ? QRect(holder->mapToGlobal(QPoint(0, 0)), holder->size()) : QRect();
    Controls controls(bounds);
    MarkControls(controls, window);
    const bool speaking = !bubble_.isEmpty();
    using Cost = std::tuple<int, int, int, int, qint64, qint64, qint64>;
    const auto clear = [](const Cost& cost) {
        return std::get<0>(cost) == 0 && std::get<1>(cost) == 0 && std::get<2>(cost) == 0 && std::get<3>(cost) == 0;
    };
    // The whole figure where a spot leaves everything clear; where none does (a window that fills a small
    // screen with its controls), a smaller figure, which finds room a whole one does not; the bubble keeps
    // its size, its text to be read.
    struct Choice {
        QPoint corner;
        double scale;
        Cost cost;
    };
    std::optional<Choice> chosen;
    for (const double scale : {1.0, 0.75, 0.5, 0.35}) {
        const QRect figureArea = FigureArea(scale);
        const QRect bubbleArea = speaking ? BubbleArea(scale) : QRect();
        std::optional<QPoint> best;
        Cost bestCost;
        const auto consider = [&](const QPoint& corner) {
            const QRect figure = figureArea.translated(corner);
            const QRect bubble = bubbleArea.translated(corner);
            const QRect drawn = figure | bubble;
            Cost cost{controls.work.In(figure), controls.work.In(bubble), controls.others.In(figure), controls.others.In(bubble),
                      AgentOverlap(drawn, typing), AgentOverlap(drawn, focused), 0};
            for (const QRect& list : controls.lists)
                std::get<6>(cost) += AgentOverlap(figure, list) + AgentOverlap(bubble, list);
            if (!best || cost < bestCost) {
                best = corner;
                bestCost = cost;
            }
        };
        // What is drawn keeps off the area's edges (the picture's blank rest may pass them); where that leaves
        // no spot clear, it comes closer to them: a dialog that fills a small screen may leave its only blank
        // strip just above the screen's foot.
        const QRect drawn = figureArea | bubbleArea;
        for (const QSize edge : {QSize(24, 48), QSize(8, 8)}) {
            for (const QRect& area : std::as_const(areas)) {
                const int left = area.left() + edge.width() - drawn.left(), right = area.right() - edge.width() - drawn.right();
                const int top = area.top() + edge.height() - drawn.top(), bottom = area.bottom() - edge.height() - drawn.bottom();
                for (const QPoint& corner : {QPoint(right, bottom), QPoint(left, bottom), QPoint(right, top), QPoint(left, top)})
                    consider(corner);
                // Where every corner covers something, a spot further in, from the bottom right.
                for (int y = bottom; y >= top; y -= kAgentBlock)
                    for (int x = right; x >= left; x -= kAgentBlock)
                        consider(QPoint(x, y));
                if (best && bestCost == Cost{0, 0, 0, 0, 0, 0, 0})
                    break;
            }
            if (best && clear(bestCost))
                break;
        }
        if (!best)
            break;
        if (clear(bestCost) || !chosen || bestCost < chosen->cost)
            chosen = Choice{*best, scale, bestCost};
        if (clear(bestCost))
            break;
    }
    if (!chosen)
        return;
    if (scale_ != chosen->scale) {
        scale_ = chosen->scale;
        Refresh();
    }
    move(chosen->corner);
}

}  // namespace devices
