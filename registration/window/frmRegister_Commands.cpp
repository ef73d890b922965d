// The toolbar's "Registered" command: the registered-patient list, then the visit it leaves picked.
#include <QLineEdit>
#include <QAction>

#include "patients/lookups/frmRegisteredERPatient.h"
#include "platform/ui/MsgBox.h"
#include "registration/window/frmRegister.h"
#include "session/core/Errors.h"

void frmRegister::cmdRegistered_Click()
{
    if (!txtHospital[0]->text().trimmed().isEmpty() && !ConfirmNewSearch())
        return;
    // A pick here is a new search: nothing found for the patient before it (the clinic visit the save
    // would discharge among them) stays with the registration picked.
    PatientHospNum.clear();
    PatientIdNum.clear();
    OPDIdNumToDischarge.clear();
    BlacklistApproval = {};
    ForgetPerson();
    if (const auto picked = frmRegisteredERPatient::Pick()) {
        PatientHospNum = picked->HospNum;
        PatientIdNum = picked->IdNum;
    }
    // The window may be gone after a revocation: nothing of it is touched after the load.
    modGlobals::Trap([this] { Check_OPDExist(); });
}
