#include "platform/ui/KeptScrollBar.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionSlider>

namespace ui {

KeptScrollBar::KeptScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

bool KeptScrollBar::event(QEvent* event)
{
    if (event->type() != QEvent::Paint)
        kept_ = false;
    return QScrollBar::event(event);
}

void KeptScrollBar::sliderChange(SliderChange change)
{
    kept_ = false;
    QScrollBar::sliderChange(change);
}

// At rest (no pointer over the bar, no button down) the bar is drawn with no part lit or pressed, which is
// what the style is asked for here; anything else is drawn by the bar itself, as it always is.
bool KeptScrollBar::AtRest() const
{
    return !underMouse() && !isSliderDown() && QGuiApplication::mouseButtons() == Qt::NoButton;
}

void KeptScrollBar::paintEvent(QPaintEvent* event)
{
    if (!AtRest()) {
        kept_ = false;
        QScrollBar::paintEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    // A slider moved while not tracking, and a turned appearance, only ask for a painting: no event and no
    // change of the slider comes with either.
    const qreal ratio = devicePixelRatioF();
    if (!kept_ || option.sliderPosition != drawnPosition_ || option.upsideDown != drawnUpsideDown_ ||
        drawing_.size() != size() * ratio || drawing_.devicePixelRatio() != ratio) {
        drawing_ = QPixmap(size() * ratio);
        drawing_.setDevicePixelRatio(ratio);
        drawing_.fill(Qt::transparent);
        QPainter painter(&drawing_);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
        drawnPosition_ = option.sliderPosition;
        drawnUpsideDown_ = option.upsideDown;
        kept_ = true;
        ++drawings_;
    }
    QPainter(this).drawPixmap(0, 0, drawing_);
}

void KeepScrollBarDrawings(QAbstractScrollArea& area)
{
    area.setVerticalScrollBar(new KeptScrollBar(Qt::Vertical));
    area.setHorizontalScrollBar(new KeptScrollBar(Qt::Horizontal));
}

}  // namespace ui
