#include "platform/ui/CaptionColour.h"

#include <QGroupBox>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {

constexpr const char* kProperty = "captionColour";

}  // namespace

QColor ColourOf(CaptionColour colour)
{
    switch (colour) {
    case CaptionColour::Red:
        return QColor(255, 0, 0);
    case CaptionColour::Navy:
        return QColor(0, 0, 128);
    case CaptionColour::Black:
        return QColor(0, 0, 0);
    case CaptionColour::Default:
        break;
    }
    return {};
}

void SetCaptionColour(QWidget& widget, CaptionColour colour)
{
    widget.setProperty(kProperty, int(colour));
    const QString name = ColourOf(colour).name();
    if (colour == CaptionColour::Default) {
        widget.setStyleSheet(QString());
    } else if (qobject_cast<QGroupBox*>(&widget)) {
        // Only this frame's title: the selector names the frame, so frames inside it keep their colour.
        widget.setStyleSheet(QStringLiteral("QGroupBox[objectName=\"%1\"]::title { color: %2; }")
                                 .arg(widget.objectName(), name));
    } else {
        widget.setStyleSheet(QStringLiteral("color: %1;").arg(name));
    }
}

CaptionColour CaptionColourOf(const QWidget& widget)
{
    const QVariant value = widget.property(kProperty);
    return value.isValid() ? CaptionColour(value.toInt()) : CaptionColour::Default;
}

}  // namespace ui
