// The hand-over of a person's open visit to editing or revoking, until that window is in this program:
// the clerk is told, and the search ends as after Exit, so that nobody is registered twice.
#include "platform/ui/MsgBox.h"
#include "registration/RegistrationGlobals.h"
#include "registration/frmRegister.h"
#include "session/shared/ProgramState.h"

void frmRegister::Check_OPDExist()
{
    if (session::App().patient.CurrentPatient.IdNum.trimmed().isEmpty())
        return;
    ui::NotAvailableYet(QStringLiteral("Edit Registration"));
    registration::Registration().RegistrationAction = QStringLiteral("C");
}
