// The checks on a found person's state before the registration window is filled: an unpaid bill, a
// confinement still open, a blacklist tag, an absconding tag, a recent request for admission, and an open
// registration. They run in that order, each only while the ones before it let the registration go on.
#include <QApplication>
#include <QLineEdit>
#include <QMetaObject>
#include <functional>

#include "components/personfinder/PersonFinder.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "receivables/ReceivablesGlobals.h"
#include "receivables/frmBalanceCheck.h"
#include "registration/data/StatusCheckData.h"
#include "registration/rules/StatusCheckRules.h"
#include "registration/window/frmRegister.h"
#include "session/dialogs/frmSupervisorAccessCode.h"
#include "session/lookups/PatientLookups.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"
#include "session/checks/CheckValues.h"

namespace {

// What a check leaves of the registration: it goes on, it stops (the window is cleared and stays open),
// or the window closes.
enum class Outcome { Go, Stop, Close };

QString RecordShows(const QString& name, const QString& state)
{
    return QStringLiteral("Record shows that patient ") + name + state;
}

// The checks that ask one question of the person's state and, when it holds, show one box: a notice
// after which the registration stops, or a question whose No stops it.
struct StateCheck {
    bool (*runs)(const session::clsParameters& parameters);
    bool (*holds)(frmRegister& window, const QString& hospNum);
    QString (*message)(const QString& name);
    bool asks;
};

bool Always(const session::clsParameters&)
{
    return true;
}

const StateCheck kStillConfined{
    Always, [](frmRegister&, const QString& hospNum) { return registration::data::IsStillConfined(hospNum); },
    [](const QString& name) { return RecordShows(name, QStringLiteral(" is currently confined.")); }, false};

const StateCheck kAbsconded{
    [](const session::clsParameters& parameters) { return parameters.ERNotifyAbsconded(); },
    [](frmRegister& window, const QString&) { return window.IsAbsconded(); },
    [](const QString&) {
        return QStringLiteral("Patient was tagged as Absconded from his/her last visit to the hospital. "
                              "Would you like to continue registration?");
    },
    true};

const StateCheck kRecentAdmissionRequest{
    Always, [](frmRegister& window, const QString& hospNum) { return window.HasRecentAdmissionRequest(hospNum); },
    [](const QString& name) {
        return RecordShows(name, QStringLiteral(" was tagged for admission within the past 12 hours.\n\n"
                                                "Please double-check at the admitting department."));
    },
    false};

Outcome RunStateCheck(const StateCheck& check, frmRegister& window, const QString& hospNum, const QString& name)
{
    if (!check.runs(session::Switches()) || !check.holds(window, hospNum))
        return Outcome::Go;
    if (check.asks)
        return ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), check.message(name)) ==
                       ui::Button::Yes
                   ? Outcome::Go
                   : Outcome::Stop;
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), check.message(name));
    return Outcome::Stop;
}

Outcome CheckUnpaidBill(const QString& hospNum, const QString& name)
{
    const QVariant amount = registration::data::OldAccountsAmount(hospNum);
    if (amount.isNull() || !(db::Recordset::ToNumber(amount) > 0))
        return Outcome::Go;
    const auto& parameters = session::Switches();
    bool& allowed = receivables::Receivables().AllowRegistrationWithBalance;
    allowed = false;
    if (parameters.AllowPrintUnpaidBalance()) {
        frmBalanceCheck::ShowFor(name, hospNum);
    } else {
        allowed = !parameters.DontRegisterWBalance();
        ui::Notify(ui::Icon::Critical, QStringLiteral("Notification"),
                   QStringLiteral("Record shows that the patient has an unpaid bill of ") +
                       registration::UnpaidAmountText(db::Recordset::ToNumber(amount)));
    }
    return allowed ? Outcome::Go : Outcome::Stop;
}

Outcome CheckBlacklist(const QString& hospNum, const QString& name, session::Approval& approval)
{
    // A blacklist that cannot be read stops the search (its error reaches the search's box): nobody is
    // let through unchecked.
    if (!modGlobals::IsBlacklistedPatient(hospNum))
        return Outcome::Go;
    auto& app = session::App();
    if (!session::Switches().NoBlackListByPass()) {
        approval = {};
        if (ui::MsgBox(ui::Icon::Critical, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                       RecordShows(name, QStringLiteral(" is tagged as blacklisted! Do you still want to register the patient?"))) !=
            ui::Button::Yes)
            return Outcome::Stop;
        approval = frmSupervisorAccessCode::Ask();
        return approval ? Outcome::Go : Outcome::Stop;
    }
    if (app.site.SiteCode == QLatin1String("KORBY")) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
                   QStringLiteral("THE PATIENT IS A PARTY TO A PN., HENCE BLACKLISTED FOR THE DURATION OF THE PN."));
        return Outcome::Stop;
    }
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
               RecordShows(name, QStringLiteral(" is tagged as blacklisted.")));
    return Outcome::Close;
}

}  // namespace

bool frmRegister::PassStatusChecks()
{
    const QString hospNum = PatientHospNum;
    const PersonFinder::PersonData& master = PatientSearch().PatientMaster;
    const QString name = master.LastName + QStringLiteral(", ") + master.FirstName + QLatin1Char(' ') + master.MiddleName;

    const std::function<Outcome()> checks[] = {
        [&] { return CheckUnpaidBill(hospNum, name); },
        [&] { return RunStateCheck(kStillConfined, *this, hospNum, name); },
        [&] { return CheckBlacklist(hospNum, name, BlacklistApproval); },
        [&] { return RunStateCheck(kAbsconded, *this, hospNum, name); },
        [&] { return RunStateCheck(kRecentAdmissionRequest, *this, hospNum, name); },
        [&] {
            TakeOpenRegistration(hospNum);
            return Outcome::Go;
        },
    };
    for (const auto& check : checks) {
        switch (check()) {
        case Outcome::Go:
            continue;
        case Outcome::Stop:
            Form_Initialize();
            return false;
        case Outcome::Close:
            // The window goes once the search that runs inside it has returned.
            close();
            QMetaObject::invokeMethod(qApp, [] { frmRegister::Unload(); }, Qt::QueuedConnection);
            return false;
        }
    }
    return true;
}

void frmRegister::TakeOpenRegistration(const QString& hospNum)
{
    auto& app = session::App();
    const bool siteFlag = app.site.SiteCode == QLatin1String("BRLO");
    if (const auto visit = registration::data::FirstOpenVisit(hospNum, siteFlag)) {
        if (PatientIdNum.isEmpty())
            PatientIdNum = visit->IdNum;
        // An open clinic visit (no ER number) is discharged by the save of the new ER visit.
        if (session::Switches().AutoDischargeOPD() && visit->ERNum.isEmpty()) {
            OPDIdNumToDischarge = visit->IdNum;
            PatientIdNum.clear();
        }
    }
    if (!FromOPD)
        Check_OPDExist();
}

bool frmRegister::IsAbsconded()
{
    return registration::data::IsTaggedAbsconded(PatientHospNum);
}

bool frmRegister::HasRecentAdmissionRequest(const QString& hospNum)
{
    return registration::data::HasAdmissionRequestWithin12Hours(hospNum);
}
