// The toolbar's command that the registered-patient list carries out. Until it is in place it says so,
// as the main window does for a command not built yet.
#include <QLineEdit>
#include <QAction>

#include "patients/frmRegisteredERPatient.h"
#include "platform/ui/MsgBox.h"
#include "registration/frmRegister.h"
#include "session/shared/Errors.h"
#include "session/shared/ProgramState.h"

void frmRegister::cmdRegistered_Click()
{
    if (!txtHospital[0]->text().trimmed().isEmpty() && !ConfirmNewSearch())
        return;
    auto& patient = session::App().patient.CurrentPatient;
    patient.HospNum.clear();
    patient.IdNum.clear();
    frmRegisteredERPatient::Show();
    // The window may be gone after a revocation: nothing of it is touched after the load.
    modGlobals::Trap([this] { Check_OPDExist(); });
}
