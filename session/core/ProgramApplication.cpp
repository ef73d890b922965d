#include "session/core/ProgramApplication.h"

#include "session/core/Errors.h"

namespace session {

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The event counts as not handled; what the handler had done before it failed stays as it is.
        try {
            modGlobals::ShowErrorMessage();
        } catch (...) {
            // A box that cannot be shown leaves nothing more to tell.
        }
        return false;
    }
}

}  // namespace session
