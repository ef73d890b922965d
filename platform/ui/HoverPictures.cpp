#include "platform/ui/HoverPictures.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace ui {

HoverPictures::HoverPictures(QWidget* window) : QObject(window), window_(window)
{
    window_->installEventFilter(this);
}

void HoverPictures::Add(QWidget* button, QLabel* picture)
{
    buttons_.append(button);
    pictures_.append(picture);
    shown_.append(0);
    button->installEventFilter(this);
    button->setAttribute(Qt::WA_Hover);
    Light(nullptr);
}

int HoverPictures::Shown(int index) const
{
    return shown_.value(index);
}

QPixmap HoverPictures::Image(int number)
{
    // A small arrow in a round badge: grey while plain, the station's orange while highlighted.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(number == kHighlighted ? QColor(255, 128, 0) : QColor(160, 160, 160));
    painter.drawEllipse(1, 1, 14, 14);
    painter.setBrush(Qt::white);
    const QPointF arrow[] = {{6, 4}, {12, 8}, {6, 12}};
    painter.drawPolygon(arrow, 3);
    return pixmap;
}

bool HoverPictures::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::HoverEnter) {
        const auto* button = qobject_cast<QWidget*>(watched);
        Light(buttons_.contains(button) ? button : nullptr);
    } else if (type == QEvent::Leave && buttons_.contains(qobject_cast<QWidget*>(watched))) {
        Light(nullptr);
    }
    return QObject::eventFilter(watched, event);
}

void HoverPictures::Light(const QWidget* button)
{
    for (qsizetype i = 0; i < buttons_.size(); ++i) {
        const int image = buttons_[i] == button ? kHighlighted : kPlain;
        if (shown_[i] == image)
            continue;
        shown_[i] = image;
        pictures_[i]->setPixmap(Image(image));
    }
}

}  // namespace ui
