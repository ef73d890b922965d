#include "platform/ui/BackColour.h"

#include <QPalette>
#include <QWidget>

namespace ui {

void SetBackColour(QWidget& control, const QColor& colour)
{
    QPalette palette = control.palette();
    if (palette.color(QPalette::Button) == colour && palette.color(QPalette::Window) == colour)
        return;
    palette.setColor(QPalette::Button, colour);
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    control.setPalette(palette);
    control.setAutoFillBackground(true);
}

QColor BackColour(const QWidget& control)
{
    return control.palette().color(QPalette::Button);
}

void SetForeColour(QWidget& control, const QColor& colour)
{
    QPalette palette = control.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    control.setPalette(palette);
}

}  // namespace ui
