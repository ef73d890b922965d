#pragma once
#include <QObject>

class QMdiArea;
class QMenuBar;

namespace session {

// The letters of the window in front against the main menu's. Every child window lives inside the main
// window, so its captions' letters (Alt and the underlined letter) and the menu bar's compete for the same
// keys, and Qt hands a key two controls share to either of them. The window the nurse works in answers
// its own letters first; the menu bar answers only those the window does not use; a window behind answers
// none.
class FrontWindowLetters : public QObject {
public:
    // Watches every key of the program from now on, until it is destroyed.
    FrontWindowLetters(QMenuBar& menuBar, QMdiArea& area, QObject* parent);
    ~FrontWindowLetters() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenuBar& menuBar_;
    QMdiArea& area_;
};

}  // namespace session
