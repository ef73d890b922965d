#include "bedside/SaveSteps.h"

#include "bedside/SaveRefused.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/shared/database/VisitGuard.h"

namespace bedside {

session::Signer UserValidated()
{
    return frmTransaction_UserValidation::Ask();
}

bool RunSave(const std::function<void()>& save)
{
    try {
        save();
        return true;
    } catch (const SaveRefused& refused) {
        ui::Notify(ui::Icon::Warning, QStringLiteral("Warning"), refused.Text());
    } catch (const modGlobals::VisitRefused& refused) {
        refused.Show();
    } catch (...) {
        modGlobals::ShowErrorMessage();
    }
    return false;
}

}  // namespace bedside
