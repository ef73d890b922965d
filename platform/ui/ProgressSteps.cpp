#include "platform/ui/ProgressSteps.h"

#include <QProgressBar>
#include <algorithm>

#include "platform/ui/WindowHelpers.h"

namespace modGlobals {

ProgressSteps::ProgressSteps(QProgressBar& bar, int rows) : bar_(bar), rows_(rows)
{
    // An empty fill still leaves a bar of one step, so that it draws.
    InitProgressBar(bar_, 1, std::max(rows, 1));
    bar_.setValue(0);
    sinceMoved_.start();
}

void ProgressSteps::Done(int rows)
{
    constexpr qint64 kVisibleStep = 100;  // milliseconds
    const bool seen = sinceMoved_.elapsed() >= kVisibleStep;
    if (rows < rows_ && !seen)
        return;
    if (seen || !bar_.updatesEnabled()) {
        bar_.setValue(std::min(rows, rows_));
    } else {
        // The end of a fill quicker than a step is drawn with the window's next paint: the bar paints at
        // once, and so does every part of the window waiting for a paint, which took longer than the fill.
        bar_.setUpdatesEnabled(false);
        bar_.setValue(std::min(rows, rows_));
        bar_.setUpdatesEnabled(true);
    }
    sinceMoved_.start();
}

}  // namespace modGlobals
