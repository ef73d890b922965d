#include "patients/lookups/LookupCommands.h"

#include "patients/lookups/frmListERAdmission.h"
#include "patients/lookups/frmOPDCommunication.h"
#include "patients/lookups/frmPatientIndex.h"
#include "session/shared/MenuCommands.h"

namespace patients {

void WireLookupCommands()
{
    session::WireCommand(QStringLiteral("mnuUpdatePatient"), [] { frmPatientIndex::Show(); });
    session::WireCommand(QStringLiteral("mnuERPatientAdmission"), [] { frmListERAdmission::Show(); });
    session::WireCommand(QStringLiteral("cmdOPDCom"), [] { frmOPDCommunication::Open(); });
}

}  // namespace patients
