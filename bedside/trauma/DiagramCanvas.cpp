#include "bedside/trauma/DiagramCanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "bedside/trauma/DiagramDrawing.h"
#include "bedside/trauma/DiagramGeometry.h"

namespace bedside::trauma {

DiagramCanvas::DiagramCanvas(QWidget* parent, QSize size) : QWidget(parent), surface_(size, QImage::Format_RGB32)
{
    surface_.fill(Qt::white);
    setFixedSize(size);
    setFocusPolicy(Qt::ClickFocus);
    // The pencil and eraser draw on every move, held or not they track the pointer.
    setMouseTracking(true);
    labels.emplace_back();
}

QFont DiagramCanvas::TextFont(double pointSize)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    return font;
}

QPen DiagramCanvas::Pen(int width) const
{
    // Marks are crisp: whole pixels, round ends as a drawn stroke has.
    return QPen(penColor, qMax(1, width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void DiagramCanvas::DrawLine(QPointF from, QPointF to)
{
    QPainter painter(&surface_);
    painter.setPen(Pen(drawWidth));
    painter.drawLine(from, to);
    update();
}

void DiagramCanvas::DrawEllipse(const Ellipse& ellipse)
{
    QPainter painter(&surface_);
    painter.setPen(Pen(drawWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(ellipse.centre), ellipse.radiusX, ellipse.radiusY);
    update();
}

void DiagramCanvas::PrintText(QPoint at, const QString& text)
{
    QPainter painter(&surface_);
    painter.setPen(penColor);
    painter.setFont(TextFont(fontSize));
    painter.drawText(QRect(at, QSize(surface_.width(), surface_.height())), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    update();
}

void DiagramCanvas::PaintPicture(const QImage& picture, const QRect& target)
{
    QPainter painter(&surface_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    update();
}

void DiagramCanvas::SetPicture(const QImage& picture)
{
    Blank();
    QPainter painter(&surface_);
    painter.drawImage(QPoint(0, 0), picture);
}

void DiagramCanvas::Blank()
{
    surface_.fill(Qt::white);
    update();
}

void DiagramCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), surface_);
    if (preview.visible) {
        painter.setPen(QPen(preview.color, preview.width));
        painter.drawLine(preview.line);
    }
    if (shape.visible) {
        painter.setPen(QPen(shape.color, shape.width));
        painter.setBrush(Qt::NoBrush);
        if (shape.oval)
            painter.drawEllipse(shape.box);
        else
            painter.drawRect(shape.box);
    }
    for (size_t i = 1; i < labels.size(); ++i) {
        const TextLabel& label = labels[i];
        if (!label.visible || label.caption.isEmpty())
            continue;
        painter.setPen(label.color);
        painter.setFont(TextFont(label.fontSize));
        painter.drawText(QRect(label.pos, size()), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, label.caption);
    }
}

void DiagramCanvas::mousePressEvent(QMouseEvent* event)
{
    if (drawing_)
        drawing_->Press(*this, event->button(), event->position());
}

void DiagramCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (drawing_)
        drawing_->Move(*this, event->buttons(), event->position());
}

void DiagramCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (drawing_)
        drawing_->Release(*this, event->button(), event->position());
}

void DiagramCanvas::keyPressEvent(QKeyEvent* event)
{
    QChar key;
    if (event->key() == Qt::Key_Backspace)
        key = QChar(8);
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        key = QChar(13);
    else if (!event->text().isEmpty())
        key = event->text().at(0);
    if (drawing_ && !key.isNull())
        drawing_->KeyPress(*this, key);
    else
        QWidget::keyPressEvent(event);
}

}  // namespace bedside::trauma
