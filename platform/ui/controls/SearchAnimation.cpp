#include "platform/ui/controls/SearchAnimation.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QtMath>

namespace {
constexpr int kSweepMs = 1600;
}

SearchAnimation::SearchAnimation(QWidget* parent) : QWidget(parent), sweep_(new QVariantAnimation(this))
{
    sweep_->setStartValue(0.0);
    sweep_->setEndValue(360.0);
    sweep_->setDuration(kSweepMs);
    sweep_->setLoopCount(-1);
    connect(sweep_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        angle_ = value.toReal();
        update();
    });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SearchAnimation::Play()
{
    show();
    if (sweep_->state() != QAbstractAnimation::Running)
        sweep_->start();
}

void SearchAnimation::Stop()
{
    sweep_->stop();
}

bool SearchAnimation::IsPlaying() const
{
    return sweep_->state() == QAbstractAnimation::Running;
}

QSize SearchAnimation::sizeHint() const
{
    return {72, 52};
}

void SearchAnimation::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);

    // Three record cards, slightly fanned.
    const QSizeF card(area.width() * 0.55, area.height() * 0.7);
    for (int i = 2; i >= 0; --i) {
        const QRectF sheet(QPointF(area.left() + 4 + i * 5, area.top() + 2 + i * 4), card);
        painter.setPen(QPen(palette().color(QPalette::Mid), 1));
        painter.setBrush(i == 0 ? QColor(255, 255, 240) : QColor(235, 235, 220));
        painter.drawRoundedRect(sheet, 2, 2);
        if (i == 0) {
            painter.setPen(QPen(QColor(150, 150, 170), 1));
            for (int line = 1; line <= 4; ++line) {
                const qreal y = sheet.top() + line * sheet.height() / 5;
                painter.drawLine(QPointF(sheet.left() + 4, y), QPointF(sheet.right() - 4, y));
            }
        }
    }

    // The magnifying glass, its lens circling over the front card.
    const qreal radians = qDegreesToRadians(angle_);
    const QPointF centre(area.left() + area.width() * 0.45 + qCos(radians) * area.width() * 0.14,
                         area.top() + area.height() * 0.45 + qSin(radians) * area.height() * 0.16);
    const qreal lens = area.height() * 0.22;
    painter.setPen(QPen(QColor(90, 60, 30), 4, Qt::SolidLine, Qt::RoundCap));
    const QPointF handleStart = centre + QPointF(lens * 0.7, lens * 0.7);
    painter.drawLine(handleStart, handleStart + QPointF(lens * 0.9, lens * 0.9));
    painter.setPen(QPen(QColor(60, 60, 70), 2));
    painter.setBrush(QColor(180, 220, 255, 150));
    painter.drawEllipse(centre, lens, lens);
}
