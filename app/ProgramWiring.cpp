#include "app/ProgramWiring.h"

#include "patients/LinkedWindows.h"
#include "patients/LookupCommands.h"
#include "patients/PatientListCommands.h"
#include "registration/window/RegistrationCommands.h"

namespace app {

void WireProgram()
{
    patients::WirePatientListCommands();
    patients::WireLookupCommands();
    registration::WireRegistrationCommands();
    patients::Links().RegistrationFromOPD = [](const QString& hospNum) { registration::OpenRegistrationFromOPD(hospNum); };
}

}  // namespace app
