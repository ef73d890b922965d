#include "registration/window/RegistrationCommands.h"

#include <QLineEdit>

#include "patients/list/PatientPick.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowHelpers.h"
#include "registration/data/CodeLookup.h"
#include "registration/dialogs/frmPatientRegType.h"
#include "registration/window/frmRegister.h"
#include "registration/RegistrationGlobals.h"
#include "session/checks/CatalogueLookups.h"
#include "session/lookups/PatientLookups.h"
#include "session/picklist/frmSearcher.h"
#include "session/dialogs/frmProperties.h"
#include "session/shared/MenuCommands.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/access/UserRights.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"

ER_PICK_OPENER(RegistrationCommands)

namespace registration {

namespace {

// Whether the signed-in user may register; a refusal says so.
bool MayRegister()
{
    return modGlobals::UserMay(modGlobals::Rights::ERRegistration);
}

// A fresh window of that registration type, set up for the site. A set-up that fails shows the error
// and opens nothing. Only the outpatient referral list's own opening keeps its referral: every other start
// is a registration without one, whatever referral an earlier opening left.
frmRegister* FreshWindow(const QString& regType = {}, bool keepReferral = false)
{
    // The registration open now goes only once the clerk agrees to drop what it holds unsaved.
    if (frmRegister::Loaded() && ui::HoldsTypedWork(frmRegister::Instance())) {
        frmRegister& open = frmRegister::Instance();
        if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                       QStringLiteral("Unsaved data will be lost. Are you sure you want to leave Patient Registration?")) !=
            ui::Button::Yes) {
            open.raise();
            open.activateWindow();
            return nullptr;
        }
    }
    frmRegister::Unload();
    if (!keepReferral)
        session::App().patient.FromOPDCommunication = false;
    Registration().strRegType = regType;
    frmRegister& window = frmRegister::Instance();
    if (!modGlobals::Trap([&] { window.Form_Load(); })) {
        frmRegister::Unload();
        return nullptr;
    }
    return &window;
}

void ShowModalRegistration()
{
    if (!MayRegister())
        return;
    if (frmRegister* window = FreshWindow()) {
        window->setModal(true);
        ui::RunModal(*window);
        frmRegister::Unload();
    }
}

}  // namespace

// The look-ups' lists go to the program's one pick-list window, which binds the typed text to the
// look-up's own '?'; licences are checked by the server's catalogue check.
void ConnectLookups()
{
    SetPickListHook([](const CodeLookupDef& definition, const QString& text) {
        // The title row shows the registration's own patient: none yet for a new walk-in.
        const QString hospNum = frmRegister::Loaded() ? frmRegister::Instance().PatientHospNum : QString();
        const PickListResult pick = frmSearcher::PickBound(definition.caption, text, definition.query, hospNum);
        return pick.Valid ? pick.Code : QString();
    });
    SetPrcExpiredCheck([](const QString& doctorCode) { return modGlobals::IsPRCExpired(doctorCode); });
}

void WireRegistrationCommands()
{
    ConnectLookups();
    session::WireCommand(QStringLiteral("mnuRegister"), [] { mnuRegister_Click(); });
    session::WireCommand(QStringLiteral("Toolbar1.Register"), [] { Toolbar1_Register_Click(); });
    session::WireCommand(QStringLiteral("Toolbar1.Register.Register"), [] { ShowModalRegistration(); });
    // The card reader's settings window, in the File menu while the reader is switched on.
    session::WireCommand(QStringLiteral("mnuRFID"), [] { frmProperties::Show(); });
    session::WireCommand(QStringLiteral("mnuEdit"), [] { mnuEdit_Click(); });
}

void mnuRegister_Click()
{
    ShowModalRegistration();
}

void Toolbar1_Register_Click()
{
    if (!MayRegister())
        return;
    if (session::Switches().ERAllowEnterManualHospnum()) {
        auto* choice = new frmPatientRegType;
        choice->setAttribute(Qt::WA_DeleteOnClose);
        ui::ShowWindow(*choice);
        return;
    }
    OpenRegistration(QString(), true);
}

void mnuEdit_Click()
{
    // The registration of the Patient List's pick, which the window then keeps as its own.
    const session::StayValues picked = patients::PickedStay(session::openers::RegistrationCommands::Key());
    modGlobals::Trap([&] {
        if (session::SiteSettings().DisableERRegistrationIfOPD && !modGlobals::ERMasterExists(picked.IdNum, picked.HospNum)) {
            ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
                       QStringLiteral("Can't edit patient's information. The patient was not registered using the ER module."));
            return;
        }
        if (frmRegister* window = OpenRegistration(QString(), false)) {
            window->EditRegistrationMode = true;
            window->PatientHospNum = picked.HospNum;
            window->PatientIdNum = picked.IdNum;
            window->Check_OPDExist();
        }
    });
}

namespace {

frmRegister* ShowModeless(frmRegister* window)
{
    if (!window)
        return nullptr;
    window->setAttribute(Qt::WA_DeleteOnClose);
    ui::ShowWindow(*window);
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace

frmRegister* OpenRegistration(const QString& regType, bool search)
{
    frmRegister* window = ShowModeless(FreshWindow(regType));
    if (window && search)
        window->Search_Patient();
    return window;
}

void OpenRegistrationFromOPD(const QString& hospNum, const QString& opdIdNum)
{
    if (!MayRegister())
        return;
    if (frmRegister* window = ShowModeless(FreshWindow({}, true))) {
        window->FromOPD = true;
        window->OPDHospNum = hospNum;
        window->OPDIdNum = opdIdNum;
        window->txtHospital[0]->setText(hospNum);
        window->Search_Patient();
    }
}

}  // namespace registration
