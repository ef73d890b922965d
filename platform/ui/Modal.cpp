#include "platform/ui/Modal.h"

#include "platform/ui/Script.h"

namespace ui {

int RunModal(QDialog& window)
{
    if (Script* script = Script::Current())
        return script->HandleModal(window);
    return window.exec();
}

}  // namespace ui
