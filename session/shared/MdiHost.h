#pragma once

class QMdiArea;
class QWidget;

// Where the program's child windows live: the main window's MDI area, once it has set it.
namespace session {

void SetMdiArea(QMdiArea* area);
// The area set, or null (as in tests, where every window is a window of its own).
QMdiArea* MdiArea();
// Shows the window as a child of the MDI area; with no area (as in tests) as a window of its own.
// A window that should be gone once closed sets Qt::WA_DeleteOnClose itself.
void ShowMdiChild(QWidget* window);

}  // namespace session
