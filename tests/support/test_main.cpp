#include <gtest/gtest.h>

#include "app/BackEnd.h"
#include "session/core/ProgramApplication.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/StatementsSeen.h"

// Every test program runs its windows offscreen (on the offscreen screen its CTest entry sets up, where it
// sets one up; or on the X display of its own that its CTest entry starts under a window manager), with one
// application object for the whole run, the program's own, and opens the
// hospital server as the program does; or, started by a test as a child process, one routine of its own
// (ChildProcess.h). Under the suite it gathers the statements the program sent (StatementsSeen.h).
int main(int argc, char** argv)
{
    // A program run under a window manager by its CTest entry keeps the X display it was given.
    const bool underWindowManager = qEnvironmentVariableIsSet("ER_TEST_WINDOW_MANAGER") &&
                                    qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("xcb");
    if (!underWindowManager && !qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen:")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    session::ProgramApplication application(argc, argv);
    app::InstallBackEnd();
    statements_seen::StartWhenAsked();
    int childExit = 0;
    if (RunChildRoutine(argc, argv, childExit)) {
        statements_seen::Keep();
        return childExit;
    }
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    statements_seen::Keep();
    return result;
}
