#include "operating_room/OperatingRoomCommands.h"

#include "operating_room/forms/OperationForms.h"
#include "operating_room/index/frmPatientIndexOR.h"
#include "operating_room/scheduler/frmScheduler.h"
#include "operating_room/tagging/frmORTag.h"
#include "patients/list/frmSearch.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/MenuCommands.h"
#include "session/shared/access/UserRights.h"

namespace operating_room {

void mnuClinOperation_Click()
{
    if (!modGlobals::UserMay(modGlobals::Rights::ClinicalOperation))
        return;
    std::optional<PickedRow> picked;
    const qint16 row = session::App().patient.CurrentPatient.ListRow;
    if (row > 0 && frmSearch::Loaded()) {
        const frmSearch& list = frmSearch::Instance();
        picked = PickedRow{list.TextMatrix(row, 1), list.TextMatrix(row, 2)};
    }
    frmPatientIndexOR::Open(picked);
}

void WireOperatingRoomCommands()
{
    session::WireCommand(QStringLiteral("mnuClinOperation"), [] { modGlobals::Trap(mnuClinOperation_Click); });
    session::WireCommand(QStringLiteral("mnuTagOR"), mnuTagOR_Click);
    session::WireCommand(QStringLiteral("mnuConsentSpecialTreatment"), mnuConsentSpecialTreatment_Click);
    session::WireCommand(QStringLiteral("mnuORSchedule"), mnuORSchedule_Click);
}

}  // namespace operating_room
