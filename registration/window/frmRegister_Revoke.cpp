// Revoking an open registration: the acting user signs in again and confirms; the revocation, its
// station-log row and the undoing of the outpatient referral are committed together or not at all, and
// only then is the user told how it went, so that no transaction waits under a message box.
#include <QApplication>

#include "patients/list/frmSearch.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/MsgBox.h"
#include "registration/data/EditLoadData.h"
#include "registration/data/VisitGuards.h"
#include "registration/window/frmRegister.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/VisitWindows.h"
#include "session/shared/database/StationLog.h"
#include "session/settings/clsParameters.h"

bool frmRegister::RevokeRegistration()
{
    const QString user = frmTransaction_UserValidation::Ask().EmployeeCode;
    if (user.isEmpty()) {
        ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"), QStringLiteral("Invalid user information."));
        return false;
    }
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                   QStringLiteral("Registration for this patient will be revoked. \r\nAre you sure you want to proceed?")) !=
        ui::Button::Yes) {
        UnloadLater();
        return true;
    }
    const QString hospNum = PatientHospNum;
    const QString revoked = PatientIdNum;
    try {
        // What made the choice possible is checked again as the revocation commits: another workstation
        // may have charged, discharged or revoked the visit while the clerk was signing in.
        registration::RevokeVisit(session::Db(), hospNum, revoked, [&] {
            modGlobals::WriteStationLog(revoked, QStringLiteral("REVOKED REGISTRATION"), user, QStringLiteral("ER"));
            if (session::Switches().EnableOPDCommunicationBtn())
                UndoOPDToERTransfer();
        });
    } catch (const registration::Refused& refused) {
        ui::Notify(ui::Icon::Information, refused.Title().isEmpty() ? QApplication::applicationName() : refused.Title(),
                   refused.Text());
        UnloadLater();
        return true;
    } catch (const std::exception& error) {
        ui::MsgBox(ui::Icon::None, ui::Buttons::OkOnly, QApplication::applicationName(),
                   QStringLiteral("Error While Revoking Patient's Records. : ") + modGlobals::ErrorDescription(error));
        UnloadLater();
        return true;
    }
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Patient's registration successfully revoked."));
    // Nothing may go on being charged or assessed to a visit that no longer stands.
    session::CloseVisitWindows(revoked);
    if (frmSearch::Loaded())
        frmSearch::Reload();
    UnloadLater();
    return true;
}

void frmRegister::UndoOPDToERTransfer()
{
    // Only a visit registered from an outpatient referral has a referral to put back on the waiting list.
    if (registration::data::CameFromOPD(PatientHospNum, PatientIdNum))
        registration::data::UndoTransferFromOPD(PatientHospNum, PatientIdNum);
}
