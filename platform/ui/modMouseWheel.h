#pragma once

class QTableView;
class QWidget;

// Wheel scrolling of a window's grids, one row per turn of the wheel. Qt already sends each wheel turn to
// the grid under the pointer; what is added here is the step: a grid moves its top row by one row per
// wheel message, whatever the amount of rotation.
namespace modMouseWheel {

// Makes every grid of the window scroll one row per wheel message. The windows with wheel-scrolled grids
// call it from their load (MouseWheelSetup); hooking a window twice changes nothing.
void MouseWheelHook(QWidget& window);
// Gives the window's grids back their own wheel scrolling; a window never hooked is left as it is.
void MouseWheelUnhook(QWidget& window);

// Scrolls the grid by one row: a rotation above 0 (the wheel turned away from the user) shows earlier
// rows, 0 or below later ones. A grid without rows is left alone.
void FlexGridWheelScroll(QTableView& grid, int rotation);

}  // namespace modMouseWheel
