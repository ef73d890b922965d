#pragma once
#include <QString>

// Registration's program-wide values, named as the system names them. They outlive the registration
// window (which is made afresh at every opening) and start afresh with the other program-wide values
// (session::ResetProgramState).
namespace registration {

struct RegistrationValues {
    // frmRegister.strRegType: "A" a new patient or one on file, "M" an old patient whose hospital number
    // is typed, "" for a window opened without the registration type dialog. Set at every fresh opening.
    QString strRegType;
    // The patient's master record has been validated and loaded from the patient component.
    bool PatientMasterLoaded = false;
    // True only while the vessel button runs the vessel look-up, so that it runs on an empty name too.
    bool ForceVesselSearch = false;
    // The answer of "Confirm Registration": true only after "&Continue".
    bool RegistrationConfirmed = false;
};

RegistrationValues& Registration();

}  // namespace registration
