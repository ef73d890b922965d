#pragma once
#include <QColor>

class QWidget;

// A control's back colour, as the alert buttons and labels change it many times a second: set through the
// palette (no style sheet to re-parse on each change) and read back the same way.
namespace ui {

void SetBackColour(QWidget& control, const QColor& colour);
QColor BackColour(const QWidget& control);
// The fore colour (text) of a label or box.
void SetForeColour(QWidget& control, const QColor& colour);

}  // namespace ui
