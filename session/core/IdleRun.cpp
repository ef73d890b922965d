#include "session/core/IdleRun.h"

#include <QCoreApplication>
#include <QTimer>

#include "session/core/ProgramReset.h"

namespace session {

void RunWhenIdle(std::function<void()> step)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QCoreApplication::closingDown())
        return;
    static int resets = 0;
    static const bool counted = (OnProgramStateReset([] { ++resets; }), true);
    (void)counted;
    QTimer::singleShot(0, app, [seen = resets, step = std::move(step)] {
        if (seen == resets)
            step();
    });
}

}  // namespace session
