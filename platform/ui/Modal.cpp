#include "platform/ui/Modal.h"

#include "platform/ui/EscapeKey.h"
#include "platform/ui/Script.h"
#include "platform/ui/WindowHelpers.h"

namespace ui {

int RunModal(QDialog& window)
{
    // Fitted in tests too, so that a test sees the window as a small screen shows it.
    FitToScreen(window);
    GuardEscape(window);
    if (Script* script = Script::Current())
        return script->HandleModal(window);
    return window.exec();
}

}  // namespace ui
