// The toolbar's commands that the registration save and the registered-patient list carry out. Until
// those are in place each says so, as the main window does for a command not built yet.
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

void frmRegister::cmdSave_Click()
{
    ui::NotAvailableYet(QStringLiteral("Save"));
}
