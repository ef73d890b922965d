#pragma once
#include <QColor>

class QWidget;

// Caption colours that carry meaning on entry windows: red marks an entry the save requires, navy the
// caption of an optional frame, black that of an optional label. A frame's colour is its title's only;
// the boxes inside keep their own.
namespace ui {

enum class CaptionColour { Default, Red, Navy, Black };

QColor ColourOf(CaptionColour colour);

// Paints the caption of a label, check box, option button or frame.
void SetCaptionColour(QWidget& widget, CaptionColour colour);
// What SetCaptionColour last gave it; Default when never painted.
CaptionColour CaptionColourOf(const QWidget& widget);

}  // namespace ui
