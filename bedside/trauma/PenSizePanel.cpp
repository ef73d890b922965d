#include "bedside/trauma/PenSizePanel.h"

#include <QMouseEvent>
#include <QPainter>

#include "bedside/trauma/DiagramDrawing.h"
#include "bedside/trauma/DiagramGeometry.h"

namespace bedside::trauma {

PenSizePanel::PenSizePanel(QWidget* parent, DiagramDrawing& drawing) : QWidget(parent), drawing_(drawing)
{
    setFixedSize(1260 / kTwipsPerPixel, 810 / kTwipsPerPixel);
}

void PenSizePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const auto px = [](int twips) { return double(twips) / kTwipsPerPixel; };
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.drawRect(QRectF(px(drawing_.Marker.x()), px(drawing_.Marker.y()), px(kMarkerSize), px(kMarkerSize)));
    for (int i = 0; i < kSwatches; ++i) {
        const PenSwatch& swatch = Swatch(i);
        // The chosen dot shows white inside its marker, the others black.
        const QColor colour = i == drawing_.HighlightedSwatch ? Qt::white : Qt::black;
        painter.setPen(i == drawing_.HighlightedSwatch ? Qt::black : colour);
        painter.setBrush(colour);
        const double side = qMax(2.0, px(swatch.size));
        painter.drawEllipse(QRectF(px(swatch.topLeft.x()), px(swatch.topLeft.y()), side, side));
    }
}

void PenSizePanel::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint() * kTwipsPerPixel;
    drawing_.PressOnPanel(event->button(), at.x(), at.y());
    update();
}

}  // namespace bedside::trauma
