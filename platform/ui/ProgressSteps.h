#pragma once
#include <QElapsedTimer>

class QProgressBar;

namespace modGlobals {

// Moves a progress bar along a fill of many rows. The bar repaints itself at once at every change of its
// value, which for each row of a fill that takes milliseconds cost more than the rows; so it moves when a
// tenth of a second has passed since it last moved, as often as anyone can see it move, and at the end
// (drawn at once only when the fill has run that long).
class ProgressSteps {
public:
    // The bar runs from 0 to rows and starts at 0.
    ProgressSteps(QProgressBar& bar, int rows);
    // Rows done so far.
    void Done(int rows);

private:
    QProgressBar& bar_;
    int rows_;
    QElapsedTimer sinceMoved_;
};

}  // namespace modGlobals
