// The toolbar's "Registered" command: the registered-patient list, then the visit it leaves picked.
#include <QLineEdit>
#include <QAction>

#include "patients/lookups/frmRegisteredERPatient.h"
#include "platform/ui/MsgBox.h"
#include "registration/window/frmRegister.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"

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
