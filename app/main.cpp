#include "app/BackEnd.h"
#include "app/ProgramWiring.h"
#include "platform/db/ProcessSetUp.h"
#include "session/core/ProgramApplication.h"
#include "session/mainwindow/StartUp.h"

int main(int argc, char** argv)
{
    db::SetUpProcess();
    session::ProgramApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Emergency Room"));

    // One copy per workstation: a second one says so and ends before the log-in.
    session::SingleInstance instance;
    if (session::RefuseSecondInstance(instance))
        return 0;

    app::InstallBackEnd();
    // Each subsystem's windows, wired into the main window by control name, and into each other.
    app::WireProgram();
    return session::RunProgram();
}
