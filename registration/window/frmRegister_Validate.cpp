// The registration's rules checked before a save, and the birth-date and duplicate-person checks.
#include <QLineEdit>
#include <QTabWidget>

#include "platform/ui/MsgBox.h"
#include "registration/rules/DateRules.h"
#include "registration/data/RegistrationData.h"
#include "registration/rules/ValidationRules.h"
#include "registration/window/frmRegister.h"
#include "session/shared/AgeRule.h"
#include "session/core/ProgramState.h"
#include "registration/RegistrationGlobals.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"

namespace {

using registration::ValidationRule;

void Report(frmRegister& window, const ValidationRule& rule)
{
    if (rule.message) {
        QString text = QString::fromUtf8(rule.message);
        if (text.contains(QLatin1String("%1")))
            text = text.arg(static_cast<QLineEdit*>(window.Control(rule.focus))->text().trimmed());
        ui::Notify(rule.icon, QString::fromLatin1(rule.title), text);
    }
    if (rule.onFailure)
        rule.onFailure(window);
    // The tab first: a field on a page behind another cannot take the focus.
    if (rule.tab != registration::kTabUnchanged)
        window.tabRegistration->setCurrentIndex(rule.tab);
    if (!rule.focus.isEmpty()) {
        auto* field = static_cast<QWidget*>(window.Control(rule.focus));
        if (field->isEnabled() && field->isVisibleTo(&window))
            field->setFocus();
    }
}

// The rules in order; the first applying one that fails is reported and ends the check.
bool Passes(frmRegister& window, const std::vector<ValidationRule>& rules)
{
    session::ProgramState& app = session::App();
    const registration::SetupContext context{app.site.SiteCode, session::Switches(), session::SiteSettings(),
                                             registration::Registration().strRegType};
    for (const ValidationRule& rule : rules) {
        const bool applies = rule.applies(context) && (!rule.when.test || rule.when.test(window));
        if (!applies) {
            if (rule.testedWhereExempt)
                rule.fails.test(window);
            continue;
        }
        if (rule.fails.test(window)) {
            Report(window, rule);
            return false;
        }
        if (rule.onPass)
            rule.onPass(window);
    }
    return true;
}

}  // namespace

bool frmRegister::ValidateRegistration()
{
    return Passes(*this, registration::RegistrationRules());
}

bool frmRegister::ValidateVitalSigns()
{
    return Passes(*this, registration::VitalSignRequirements());
}

QChar frmRegister::BirthDateSeparator() const
{
    return mskBirthDate->inputMask().contains(u'-') ? u'-' : u'/';
}

bool frmRegister::IsMaskedDateComplete(const QString& text) const
{
    return registration::MaskedDate(text, BirthDateSeparator()).has_value();
}

bool frmRegister::IsValidBirthDate(QString& text) const
{
    modGlobals::RefreshServerDate();
    const std::optional<QDate> birthDate = registration::MaskedDate(text, BirthDateSeparator());
    if (!birthDate)
        return false;
    text = birthDate->toString(QStringLiteral("yyyy/MM/dd"));
    return registration::IsPlausibleBirthDate(*birthDate, session::App().session.ServerNow.date());
}

void frmRegister::ShowAgeOfBirthDate()
{
    const std::optional<QDate> birthDate = registration::MaskedDate(mskBirthDate->text(), BirthDateSeparator());
    if (!birthDate)
        return;
    const int age = modGlobals::AgeInYears(*birthDate, session::App().session.ServerNow.date());
    // Mostly the age the box shows already (the birth date's Enter put it there): laid out again for nothing.
    if (const QString shown = QString::number(age); txtBirth->text() != shown)
        txtBirth->setText(shown);
    txtBirth->setEnabled(false);
    txtBirth->setReadOnly(true);
    txtBirth->setFocusPolicy(Qt::ClickFocus);
    ChooseSenior(age);
}

bool frmRegister::DuplicatePatientExists()
{
    // A birth date that makes no date cannot be anybody's on file.
    const std::optional<QDate> birthDate = registration::MaskedDate(mskBirthDate->text(), BirthDateSeparator());
    if (!birthDate)
        return false;
    return registration::data::PersonOnFile(session::Db(), txtName[0]->text().trimmed(), txtName[1]->text().trimmed(),
                                            txtName[2]->text().trimmed(), *birthDate);
}
