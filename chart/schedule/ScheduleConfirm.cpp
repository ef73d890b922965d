#include "chart/schedule/ScheduleConfirm.h"

#include "platform/ui/MsgBox.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"

namespace chart {

bool ConfirmRequestingUser(const QString& question)
{
    for (;;) {
        frmTransaction_UserValidation::Instance().Show();
        if (!session::App().dialogs.ValidatedEmployeeCode.isEmpty())
            return true;
        if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), question) != ui::Button::Yes)
            return false;
    }
}

}  // namespace chart
