#include <QApplication>

#include "session/Errors.h"
#include "session/ProgramEnd.h"
#include "session/ProgramState.h"
#include "session/StartUp.h"
#include "session/mdiERMenu.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Emergency Room"));

    // One copy per workstation: a second one says so and ends before the log-in.
    session::SingleInstance instance;
    if (session::RefuseSecondInstance(instance))
        return 0;

    int code = 0;
    {
        session::mdiERMenu window;
        try {
            if (!window.Form_Load())
                return 0;
        } catch (const session::ProgramEnd& end) {
            return end.exitCode;
        } catch (const std::exception& error) {
            // Start-up has no recovery of its own: the error is told and the program ends.
            modGlobals::ShowErrorMessage(modGlobals::ErrorDescription(error));
            return 1;
        }
        window.show();
        code = app.exec();
    }
    session::ResetProgramState();
    return code;
}
