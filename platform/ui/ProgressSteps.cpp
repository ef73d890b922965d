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
    if (rows < rows_ && sinceMoved_.elapsed() < kVisibleStep)
        return;
    bar_.setValue(std::min(rows, rows_));
    sinceMoved_.start();
}

}  // namespace modGlobals
