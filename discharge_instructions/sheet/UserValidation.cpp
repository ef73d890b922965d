#include "discharge_instructions/sheet/UserValidation.h"

#include "platform/ui/MsgBox.h"
#include "session/dialogs/frmTransaction_UserValidation.h"

namespace discharge_instructions {

session::Signer ValidateUntilUser(const QString& question)
{
    return SignedInOrGivenUp(ui::Icon::Question, QStringLiteral("Confirmation"), question);
}

}  // namespace discharge_instructions
