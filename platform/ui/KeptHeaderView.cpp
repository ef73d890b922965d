#include "platform/ui/KeptHeaderView.h"

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QPaintEvent>
#include <QPainter>
#include <QTableView>
#include <QTimer>

namespace ui {

namespace {

// The roles of a heading that its drawing reads.
constexpr Qt::ItemDataRole kDrawnRoles[] = {Qt::DisplayRole, Qt::DecorationRole, Qt::TextAlignmentRole,
                                            Qt::FontRole,    Qt::ForegroundRole, Qt::BackgroundRole};

// Events that change nothing of the look: the header's own timers (a list bound again lays it out a moment
// later), layout and deferred calls. Every other event may (pointer, resize, palette, style, activation).
bool ChangesNothingShown(QEvent::Type type)
{
    switch (type) {
    case QEvent::Paint:
    case QEvent::Timer:
    case QEvent::LayoutRequest:
    case QEvent::MetaCall:
    case QEvent::DeferredDelete:
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
        return true;
    default:
        return false;
    }
}

}  // namespace

KeptHeaderView::KeptHeaderView(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {}

bool KeptHeaderView::event(QEvent* event)
{
    if (!ChangesNothingShown(event->type()))
        kept_ = false;
    return QHeaderView::event(event);
}

bool KeptHeaderView::viewportEvent(QEvent* event)
{
    if (!ChangesNothingShown(event->type()))
        kept_ = false;
    return QHeaderView::viewportEvent(event);
}

// At rest (no pointer over the header, no button down) no section is lit or pressed; and where the
// selection lights sections the header is drawn by itself at every painting.
bool KeptHeaderView::AtRest() const
{
    return !highlightSections() && !underMouse() && !viewport()->underMouse() && QGuiApplication::mouseButtons() == Qt::NoButton;
}

QVector<QVariant> KeptHeaderView::Looks() const
{
    QVector<QVariant> looks{viewport()->size(), viewport()->devicePixelRatioF(), offset(), count(), isSortIndicatorShown(),
                            sortIndicatorSection(), int(sortIndicatorOrder()), int(defaultAlignment()), int(textElideMode()),
                            isEnabled(), isActiveWindow(), hasFocus()};
    const QAbstractItemModel* rows = model();
    const QItemSelectionModel* selection = selectionModel();
    for (int logical = 0; logical < count(); ++logical) {
        looks << sectionViewportPosition(logical) << sectionSize(logical) << isSectionHidden(logical) << visualIndex(logical);
        // A section beside a wholly selected one is drawn as such.
        looks << (selection && (orientation() == Qt::Horizontal ? selection->isColumnSelected(logical, rootIndex())
                                                                 : selection->isRowSelected(logical, rootIndex())));
        for (const Qt::ItemDataRole role : kDrawnRoles)
            looks << (rows ? rows->headerData(logical, orientation(), role) : QVariant());
    }
    return looks;
}

void KeptHeaderView::paintEvent(QPaintEvent* event)
{
    if (!keeping_ && AtRest() && kept_ && Looks() == drawnLooks_) {
        QPainter(viewport()).drawPixmap(0, 0, drawing_);
        return;
    }
    QHeaderView::paintEvent(event);
    if (keeping_)
        return;
    kept_ = false;
    // The drawing to keep is made once this painting is over: the header cannot be drawn into a picture
    // of its own while it paints.
    if (AtRest() && !keepSoon_) {
        keepSoon_ = true;
        QTimer::singleShot(0, this, [this] { Keep(); });
    }
}

void KeptHeaderView::Keep()
{
    keepSoon_ = false;
    if (!isVisible() || !AtRest())
        return;
    const qreal ratio = viewport()->devicePixelRatioF();
    QPixmap drawing(viewport()->size() * ratio);
    drawing.setDevicePixelRatio(ratio);
    keeping_ = true;
    viewport()->render(&drawing, QPoint(), QRegion(viewport()->rect()), QWidget::DrawWindowBackground);
    keeping_ = false;
    drawing_ = std::move(drawing);
    drawnLooks_ = Looks();
    kept_ = true;
    ++drawings_;
}

void KeepHeaderDrawing(QTableView& table)
{
    const QHeaderView& old = *table.horizontalHeader();
    auto* kept = new KeptHeaderView(Qt::Horizontal, &table);
    kept->setSectionsClickable(old.sectionsClickable());
    kept->setHighlightSections(old.highlightSections());
    kept->setStretchLastSection(old.stretchLastSection());
    kept->setDefaultAlignment(old.defaultAlignment());
    kept->setVisible(!old.isHidden());
    table.setHorizontalHeader(kept);
}

}  // namespace ui
