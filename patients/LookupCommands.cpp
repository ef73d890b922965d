#include "patients/LookupCommands.h"

#include "patients/frmListERAdmission.h"
#include "patients/frmOPDCommunication.h"
#include "patients/frmPatientIndex.h"
#include "session/shared/MenuCommands.h"

namespace patients {

void WireLookupCommands()
{
    session::WireCommand(QStringLiteral("mnuUpdatePatient"), [] { frmPatientIndex::Show(); });
    session::WireCommand(QStringLiteral("mnuERPatientAdmission"), [] { frmListERAdmission::Show(); });
    session::WireCommand(QStringLiteral("cmdOPDCom"), [] { frmOPDCommunication::Open(); });
}

}  // namespace patients
