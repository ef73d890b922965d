#include "discharge_instructions/sheet/UserValidation.h"

#include "platform/ui/MsgBox.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"

namespace discharge_instructions {

bool ValidateUntilUser(const QString& question)
{
    for (;;) {
        session::App().dialogs.ValidatedEmployeeCode.clear();
        frmTransaction_UserValidation::Instance().Show();
        if (!session::App().dialogs.ValidatedEmployeeCode.trimmed().isEmpty())
            return true;
        if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), question) != ui::Button::Yes)
            return false;
    }
}

}  // namespace discharge_instructions
