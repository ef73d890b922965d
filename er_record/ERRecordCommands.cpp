#include "er_record/ERRecordCommands.h"

#include <QLabel>

#include "components/personfinder/PersonFinder.h"
#include "er_record/discharge/frmClearPatient.h"
#include "er_record/discharge/frmDischargeNotice.h"
#include "er_record/certificate/frmMedCert.h"
#include "er_record/discharge/frmRevokeDischarge.h"
#include "er_record/record/frmUpdateERRecord.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmSupervisorAccessCode.h"
#include "patients/list/PatientPick.h"
#include "patients/lookups/LinkedWindows.h"
#include "session/shared/MenuCommands.h"
#include "session/shared/access/UserRights.h"

ER_PICK_OPENER(ERRecordCommands)

namespace er_record {

namespace {

// The menu's result entry opens the window whether or not a patient is picked; it then stays empty.
void MenuResultEntry()
{
    if (modGlobals::UserMay(modGlobals::Rights::ERResultEntry))
        frmUpdateERRecord::ShowFor(patients::PickedStay(session::openers::ERRecordCommands::Key()));
}

// The notice list, then the clearance of the notice picked there.
void ListDischargeNotices()
{
    const frmDischargeNotice::Pick pick = frmDischargeNotice::Show();
    if (pick.Valid)
        frmClearPatient::Show(pick.IdNum);
}

// A supervisor signs in first; afterwards the current patient's stay is read again, since its discharge
// may have been taken back.
void OpenRevokeDischarge()
{
    // The pick as the command starts: the shared component is refreshed for it once the revocation is done.
    const QString current = session::App().patient.CurrentPatient(session::openers::ERRecordCommands::Key()).IdNum.trimmed();
    frmSupervisorAccessCode& supervisor = frmSupervisorAccessCode::Instance();
    supervisor.lblHeading[1]->setText(QStringLiteral("Please sign-in to revoke discharge record."));
    const session::Approval approval = frmSupervisorAccessCode::Ask();
    if (approval)
        frmRevokeDischarge::Show(approval);
    if (!current.isEmpty() && session::App().components.PatientSearch(session::openers::ERRecordCommands::Key()))
        modGlobals::Trap([&] { session::App().components.PatientSearch(session::openers::ERRecordCommands::Key())->RefreshLoadedAdmission(current); });
}

}  // namespace

void WireERRecordCommands()
{
    session::WireCommand(QStringLiteral("mnuResult"), MenuResultEntry);
    session::WireCommand(QStringLiteral("mnuResultDischarge"), MenuResultEntry);
    // The toolbar has tested the right, the pending returns and the pick before it gets here.
    session::WireCommand(QStringLiteral("Toolbar1.Result"), [] { frmUpdateERRecord::ShowFor(patients::PickedStay(session::openers::ERRecordCommands::Key())); });
    session::WireCommand(QStringLiteral("mnuListDischargeNotice"), ListDischargeNotices);
    session::WireCommand(QStringLiteral("mnuRevoke"), OpenRevokeDischarge);
    session::WireCommand(QStringLiteral("mnuMedCertificate"), [] {
        const auto& current = session::App().patient.CurrentPatient(session::openers::ERRecordCommands::Key());
        frmMedCert::Show(current.IdNum, current.PatientName);
    });
    patients::Links().MedicalCertificate = [](const QString& idNum, const QString& patientName) { frmMedCert::Show(idNum, patientName); };
    // The look-ups that open it have just made their patient the current one.
    patients::Links().UpdateERRecord = [] { frmUpdateERRecord::ShowFor(patients::PickedStay(session::openers::ERRecordCommands::Key())); };
}

}  // namespace er_record
