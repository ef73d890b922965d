#pragma once
#include <QObject>

class QMainWindow;
class QToolBar;

namespace session {

// Keeps the toolbar that ends the row (the census and alert control) whole on the screen: beside the main
// toolbar while both fit the window's width, on a row of its own below it when they do not. Decided again
// whenever the window's width or either toolbar's contents change, but kept on its own row while the
// window keeps the width at which it took it (alerts come and go all shift).
class ToolbarRows : public QObject {
public:
    ToolbarRows(QMainWindow& window, QToolBar& first, QToolBar& rightEnd);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();

    QMainWindow& window_;
    QToolBar& first_;
    QToolBar& rightEnd_;
    int brokenAtWidth_ = -1;  // the window's width when the control took a row of its own
};

}  // namespace session
