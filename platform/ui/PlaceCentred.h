#pragma once

class QWidget;

namespace ui {

// Centres a window of its own on the available part of its screen, its frame and title bar included, at
// most as large as the room the frame leaves.
void PlaceCentred(QWidget& window);

}  // namespace ui
