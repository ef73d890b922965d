#include "registration/rules/ValidationRules.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <algorithm>
#include <stdexcept>

#include "components/codes/CodeFinder.h"
#include "registration/rules/DateRules.h"
#include "registration/rules/RuleConditions.h"
#include "registration/rules/VitalSignRules.h"
#include "registration/window/frmRegister.h"
#include "session/checks/CatalogueLookups.h"
#include "session/lookups/PatientLookups.h"
#include "session/core/ProgramState.h"

namespace registration {

FieldTest operator&&(const FieldTest& a, const FieldTest& b)
{
    return {[a, b](frmRegister& w) { return a.test(w) && b.test(w); }, a.reads + b.reads};
}

FieldTest operator||(const FieldTest& a, const FieldTest& b)
{
    return {[a, b](frmRegister& w) { return a.test(w) || b.test(w); }, a.reads + b.reads};
}

ValidationRule ValidationRule::When(FieldTest condition) const
{
    ValidationRule rule = *this;
    rule.when = std::move(condition);
    return rule;
}
ValidationRule ValidationRule::WithIcon(ui::Icon boxIcon) const
{
    ValidationRule rule = *this;
    rule.icon = boxIcon;
    return rule;
}
ValidationRule ValidationRule::Titled(const char* boxTitle) const
{
    ValidationRule rule = *this;
    rule.title = boxTitle;
    return rule;
}
ValidationRule ValidationRule::OnFailure(std::function<void(frmRegister&)> action) const
{
    ValidationRule rule = *this;
    rule.onFailure = std::move(action);
    return rule;
}
ValidationRule ValidationRule::OnPass(std::function<void(frmRegister&)> action) const
{
    ValidationRule rule = *this;
    rule.onPass = std::move(action);
    return rule;
}
ValidationRule ValidationRule::TestedWhereExempt() const
{
    ValidationRule rule = *this;
    rule.testedWhereExempt = true;
    return rule;
}

namespace {

using session::clsParameters;
using session::HospitalSettings;

// The text a clerk typed into a named box, a list's chosen entry or a label's caption.
QString TextOf(const frmRegister& window, const QString& name)
{
    QObject* control = window.Control(name);
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    if (auto* text = qobject_cast<QPlainTextEdit*>(control))
        return text->toPlainText();
    if (auto* list = qobject_cast<QComboBox*>(control))
        return list->currentText();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    throw std::logic_error("Validation reads a control without text: " + name.toStdString());
}

FieldTest Test(std::function<bool(frmRegister&)> test, QStringList reads)
{
    return {std::move(test), std::move(reads)};
}

// A box is empty when nothing but blanks is in it.
FieldTest Empty(const QString& box)
{
    return Test([box](frmRegister& w) { return TextOf(w, box).trimmed().isEmpty(); }, {box});
}
FieldTest Filled(const QString& box)
{
    return Test([box](frmRegister& w) { return !TextOf(w, box).trimmed().isEmpty(); }, {box});
}
// Where blanks count as an entry.
FieldTest EmptyAsTyped(const QString& box)
{
    return Test([box](frmRegister& w) { return TextOf(w, box).isEmpty(); }, {box});
}
FieldTest AllEmpty(const QStringList& boxes)
{
    FieldTest all = Empty(boxes.first());
    for (qsizetype i = 1; i < boxes.size(); ++i)
        all = all && Empty(boxes.at(i));
    return all;
}

bool IsChosen(const frmRegister& w, const QString& option)
{
    auto* button = qobject_cast<QRadioButton*>(w.Control(option));
    if (!button)
        throw std::logic_error("Validation reads a control that is no option: " + option.toStdString());
    return button->isChecked();
}
FieldTest Chosen(const QString& option)
{
    return Test([option](frmRegister& w) { return IsChosen(w, option); }, {option});
}
FieldTest NoneChosen(const QStringList& options)
{
    return Test(
        [options](frmRegister& w) {
            return std::none_of(options.cbegin(), options.cend(), [&w](const QString& o) { return IsChosen(w, o); });
        },
        options);
}
// The option array's first `count` buttons, named as the window names them.
FieldTest NoneOfFirstChosen(const char* array, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i));
    return NoneChosen(names);
}
FieldTest Shown(const QString& control)
{
    return Test([control](frmRegister& w) { return w.ControlShown(control); }, {control});
}

// The box's trimmed code is missing from its catalogue.
FieldTest NotInCatalogue(const QString& box, bool (*exists)(const QString&))
{
    return Test([box, exists](frmRegister& w) { return !exists(TextOf(w, box).trimmed()); }, {box});
}

ValidationRule Rule(int number, Condition applies, FieldTest fails, const char* message, const char* focus = nullptr,
                    int tab = kTabUnchanged)
{
    return {number, std::move(applies), std::move(fails), message, focus ? QString::fromLatin1(focus) : QString(), tab};
}

// Every filled box of an array, in order, holds a code of its catalogue; the message names the code.
void EachCodeKnown(std::vector<ValidationRule>& rules, int number, const Condition& applies, const char* array,
                   int count, bool (*exists)(const QString&), const char* message)
{
    for (int i = 0; i < count; ++i) {
        const QString box = QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i);
        ValidationRule rule = Rule(number, applies, Filled(box) && NotInCatalogue(box, exists), message, nullptr, 1);
        rule.focus = box;
        rules.push_back(rule);
    }
}

FieldTest BirthDateOrAgeMissing()
{
    return Test(
        [](frmRegister& w) { return MaskedBoxEmpty(w.mskBirthDate->text()) || w.txtBirth->text().trimmed().isEmpty(); },
        {QStringLiteral("mskBirthDate"), QStringLiteral("txtBirth")});
}

FieldTest BirthDateInvalid()
{
    return Test(
        [](frmRegister& w) {
            QString text = w.mskBirthDate->text().trimmed();
            return !w.IsValidBirthDate(text);
        },
        {QStringLiteral("mskBirthDate")});
}

CodeFinder::clsCodeSearch& CodeSearch()
{
    return *session::App().components.CodeSearch;
}

// The account box names a company of the catalogue; the code component then holds it as its company.
FieldTest CompanyUnknown()
{
    return Test([](frmRegister& w) { return !CodeSearch().SearchListing(w.txtAccount->text(), CodeFinder::kCompanies); },
                {QStringLiteral("txtAccount")});
}
// The company found is one whose employees' medicines go to the company (class "S").
FieldTest CompanyOfClassS()
{
    return Test([](frmRegister&) { return modGlobals::IsCompanyClassS(CodeSearch().CompanyRecord.AccountNumber); }, {});
}
void EnableAccountIfShown(frmRegister& w)
{
    if (w.ControlShown(QStringLiteral("txtAccount")))
        w.txtAccount->setEnabled(true);
}

FieldTest FirstComplaintIsOthers()
{
    return Test([](frmRegister& w) { return w.lblChiefID[0]->text().trimmed().toUpper() == QLatin1String("OTHERS"); },
                {QStringLiteral("lblChiefID(0)")});
}

FieldTest VitalSignsIncomplete()
{
    return Test([](frmRegister& w) { return !w.ValidateVitalSigns(); }, {});
}

FieldTest UnderEighteen()
{
    return Test([](frmRegister& w) { return LeadingNumber(w.txtBirth->text()) < 18; }, {QStringLiteral("txtBirth")});
}

std::vector<ValidationRule> BuildRegistrationRules()
{
    const Condition pevlo = Site("PEVLO");
    const Condition brlo = Site("BRLO");
    const Condition taven = Site("TAVEN");
    const Condition geltro = Site("GELTRO");
    const Condition hudra = Site("HUDRA");
    const Condition duv = Site("DUV");
    const Condition vq = Site("VQ");
    const FieldTest company = Chosen("optAccountType(0)");
    std::vector<ValidationRule> t;

    // The person.
    t.push_back(Rule(1, Always(), Empty("txtName(0)") || Empty("txtName(1)"),
                     "Can't save incomplete data. Please check patient's name.", "txtName(0)"));
    t.push_back(Rule(2, Always(), NoneChosen({"optSex(0)", "optSex(1)"}),
                     "Can't save incomplete data. Please select gender of patient."));
    t.push_back(Rule(3, Always(), BirthDateOrAgeMissing(),
                     "Can't save incomplete data. Please enter the BirthDate/Age of the patient.", "mskBirthDate"));
    // A valid birth date gives the age, whatever the clerk typed there, and the senior-citizen choice.
    t.push_back(Rule(4, Always(), BirthDateInvalid(), "Invalid birthdate.", "mskBirthDate")
                    .Titled("Message")
                    .WithIcon(ui::Icon::Critical)
                    .OnPass([](frmRegister& w) { w.ShowAgeOfBirthDate(); }));
    t.push_back(Rule(5, taven, Empty("txtBirthPlace"), "Can't save incomplete data. Please fill up Birthplace.",
                     "txtBirthPlace")
                    .WithIcon(ui::Icon::None));

    // Coded personal data. Where a site does not require a code, its catalogue is still asked.
    t.push_back(Rule(6, Always(), Empty("txtCivil"), "Can't save incomplete data. Please check civil status of patient.",
                     "txtCivil", 0));
    t.push_back(Rule(7, Always(), NotInCatalogue("txtCivil", modGlobals::CivilStatusExists),
                     "Invalid Civil Status Code. Please check civil status of patient.", "txtCivil", 0));
    t.push_back(Rule(8, !pevlo, Empty("txtNationality"),
                     "Can't save incomplete data. Please check nationality of patient.", "txtNationality", 0));
    t.push_back(Rule(9, !pevlo, NotInCatalogue("txtNationality", modGlobals::NationalityExists),
                     "Invalid Nationality Code. Please check nationality of patient.", "txtNationality", 0)
                    .TestedWhereExempt());
    t.push_back(Rule(10, !brlo && !pevlo, Empty("txtReligion"),
                     "Can't save incomplete data. Please check religion of patient.", "txtReligion", 0));
    t.push_back(Rule(11, !brlo && !pevlo, NotInCatalogue("txtReligion", modGlobals::ReligionExists),
                     "Invalid Religion Code. Please check religion of patient.", "txtReligion", 0)
                    .TestedWhereExempt());
    t.push_back(Rule(12, !pevlo, Empty("txtTown"), "Can't save incomplete data. Please check Town/Province of patient.",
                     "txtTown", 0));
    t.push_back(Rule(13, !pevlo, NotInCatalogue("txtTown", modGlobals::ZipCodeExists),
                     "Invalid Zip Code for Town/Province. Please check Town/Province of patient.", "txtTown", 0)
                    .TestedWhereExempt());

    // Site TAVEN's further personal data.
    const struct {
        int number;
        const char* box;
        const char* message;
    } taven_required[] = {
        {14, "txtMobile", "Can't save incomplete data. Please fill up Mobile No."},
        {15, "txtOccupation", "Can't save incomplete data. Please fill up Occupation."},
        {16, "txtEducAttainment", "Can't save incomplete data. Please fill up Educational Attainment."},
        {17, "txtEmergencyName", "Can't save incomplete data. Please fill up name of emergency contact person."},
        {18, "txtEmergencyAddress", "Can't save incomplete data. Please fill up address of emergency contact person."},
        {19, "txtEmergencyTelNo", "Can't save incomplete data. Please fill up telephone no. of emergency contact person."},
        {20, "txtMother", "Can't save incomplete data. Please fill up mother's maiden name."},
    };
    for (const auto& r : taven_required)
        t.push_back(Rule(r.number, taven, Empty(r.box), r.message, r.box, 0).WithIcon(ui::Icon::None));

    // The consultation.
    t.push_back(Rule(21, Setting(&HospitalSettings::ERMustVSRegistration), VitalSignsIncomplete(), nullptr));
    t.push_back(Rule(22, On(&clsParameters::RequireServices),
                     AllEmpty({"txtService(0)", "txtService(1)", "txtService(2)", "txtService(3)", "txtService(4)"}),
                     "Can't save incomplete data. Please check service for the patient.", "txtService(0)", 1));
    EachCodeKnown(t, 23, Always(), "txtService", 5, modGlobals::ServiceExists,
                  "Service code %1 is not a valid service code.");
    t.push_back(Rule(24, On(&clsParameters::RequireDoctors),
                     AllEmpty({"txtDoctor(0)", "txtDoctor(1)", "txtDoctor(2)", "txtDoctor(3)", "txtDoctor(4)"}),
                     "Can't save incomplete data. Please check attending doctor.", "txtDoctor(0)", 1));
    EachCodeKnown(t, 25, Always(), "txtDoctor", 5, modGlobals::DoctorExists, "Doctor code %1 is not a valid doctor code.");
    // Site BRLO counts its sixth arrival option, "Ambul. (Uncoord)".
    const char* broughtMessage = "Can't save incomplete data. Please select who brought patient to the hospital.";
    t.push_back(Rule(26, On(&clsParameters::RequireBroughtBy) && !pevlo && !brlo, NoneOfFirstChosen("optBrought", 5),
                     broughtMessage, nullptr, 1));
    t.push_back(Rule(26, On(&clsParameters::RequireBroughtBy) && brlo, NoneOfFirstChosen("optBrought", 6),
                     broughtMessage, nullptr, 1));
    t.push_back(Rule(27, On(&clsParameters::RequireHowAdmitted) && !pevlo, NoneOfFirstChosen("optHowADM", 4),
                     "Can't save incomplete data. Please select how patient was admitted.", nullptr, 1));

    // A company account: given, in the catalogue, and not one of class "S"; the company found fills the box.
    t.push_back(Rule(28, Always(), EmptyAsTyped("txtAccount"),
                     "Can't save incomplete data. Please check account type of patient.", "txtAccount", 1)
                    .When(company));
    t.push_back(Rule(29, Always(), CompanyUnknown(), "Account code does not exist.", "txtAccount", 1)
                    .When(company)
                    .OnFailure(EnableAccountIfShown));
    t.push_back(Rule(30, Always(), CompanyOfClassS(),
                     "Records indicate that this account is under EMPLOYEE'S MEDICINE.", "txtAccount", 1)
                    .When(company)
                    .OnFailure([](frmRegister& w) {
                        w.txtAccount->clear();
                        EnableAccountIfShown(w);
                    })
                    .OnPass([](frmRegister& w) {
                        w.txtAccount->setText(CodeSearch().CompanyRecord.AccountNumber);
                        w.lblAccount->setText(CodeSearch().CompanyRecord.CompanyName);
                    }));

    t.push_back(Rule(31, On(&clsParameters::RequireChiefComplaint) && !hudra,
                     AllEmpty({"txtChief", "txtChiefID(0)", "txtChiefID(1)", "txtChiefID(2)"}),
                     "Can't save incomplete data. Please check chief complaints of patient.", "txtChief", 1));
    EachCodeKnown(t, 32, !hudra, "txtChiefID", 3, modGlobals::ChiefComplaintExists, "Chief complaint code %1 is invalid.");

    // Site GELTRO: the weight and a whole blood pressure.
    t.push_back(Rule(33, geltro, Empty("txtWeight"), "Can't save incomplete data. Please provide patient's weight.",
                     "txtWeight", 1));
    t.push_back(Rule(34, geltro, Empty("txtBP(1)") && Filled("txtBP(0)"),
                     "Can't save incomplete data. Please provide diastolic pressure.", "txtBP(1)", 1));
    t.push_back(Rule(34, geltro, Empty("txtBP(0)") && Filled("txtBP(1)"),
                     "Can't save incomplete data. Please provide systolic pressure.", "txtBP(0)", 1));
    t.push_back(Rule(34, geltro, Empty("txtBP(0)") && Empty("txtBP(1)"),
                     "Can't save incomplete data. Please provide patient's blood pressure.", "txtBP(0)", 1));

    t.push_back(Rule(35, duv, Empty("txtTelNo"), "Can't save incomplete data. Please provide patient's telephone number.",
                     "txtTelNo", 0));
    t.push_back(Rule(36, duv, Empty("txtAdmissionType(0)"), "Can't save incomplete data. Please  fill up the Admission Type.",
                     "txtAdmissionType(0)", 1));
    t.push_back(Rule(37, vq, Empty("cboClass"), "Can't save incomplete data. Please fill up patient class.", "cboClass"));
    t.push_back(Rule(38, vq, Empty("cboType"), "Can't save incomplete data. Please fill up patient type.", "cboType"));
    t.push_back(Rule(39, On(&clsParameters::RequireHouseStreet) || pevlo, Empty("txtStreet"),
                     "Can't save incomplete data. Please fill up St./House #.", "txtStreet", 0));
    t.push_back(Rule(40, On(&clsParameters::RequireBrgy) || pevlo, Empty("txtBarangay"),
                     "Can't save incomplete data. Please fill up Barangay.", "txtBarangay", 0));

    // Insurance and benefits.
    const Condition phic = On(&clsParameters::RequirePHIC);
    const FieldTest withPhilHealth = Chosen("optPhilhealth(0)");
    t.push_back(Rule(41, phic, NoneChosen({"optPhilhealth(0)", "optPhilhealth(1)"}),
                     "Can't save incomplete data. Please provide Philhealth information.", nullptr, 2));
    t.push_back(Rule(42, phic, Empty("txtPHIC"), "Can't save incomplete data. Please provide Patient's PIN.", nullptr, 2)
                    .When(withPhilHealth));
    t.push_back(Rule(43, phic, Empty("txtMembership"),
                     "Can't save incomplete data. Please provide PhilHealth membership.", nullptr, 2)
                    .When(withPhilHealth));
    t.push_back(Rule(44, phic, Empty("txtCareOffPHIC"), "Can't save incomplete data. Please provide c/o PHIC No.",
                     nullptr, 2)
                    .When(withPhilHealth));
    t.push_back(Rule(45, On(&clsParameters::RequireHMO), NoneChosen({"optHMO(0)", "optHMO(1)"}),
                     "Can't save incomplete data. Please provide HMO information.", nullptr, 2));
    t.push_back(Rule(46, On(&clsParameters::RequireHMO), Empty("txtHMOInsurance"),
                     "Can't save incomplete data. Please provide name of HMO.", nullptr, 2)
                    .When(Chosen("optHMO(0)")));
    t.push_back(Rule(47, On(&clsParameters::RequireSC), NoneChosen({"optSCcard(0)", "optSCcard(1)"}),
                     "Can't save incomplete data. Please provide senior citizen card information.", nullptr, 2)
                    .When(Chosen("optSenior(0)")));
    t.push_back(Rule(48, On(&clsParameters::RequireSC), Empty("txtSCcard"),
                     "Can't save incomplete data. Please provide senior citizen card number.", nullptr, 2)
                    .When(Chosen("optSenior(0)") && Chosen("optSCcard(0)")));

    // Site BRLO's classification, free-text complaint and admitting diagnosis.
    t.push_back(Rule(49, brlo, NoneChosen({"optClass(3)", "optClass(4)"}),
                     "Can't save incomplete data. Please provide Patient Classification.", nullptr, 1)
                    .Titled("Message"));
    t.push_back(Rule(50, brlo, Empty("txtChief"), "Please manually enter patient's chief complaints.", "txtChief", 1)
                    .When(FirstComplaintIsOthers()));
    t.push_back(Rule(51, brlo && On(&clsParameters::RequiredAdmDiagnosisRegistration), Empty("txtAdmDiagnosis"),
                     "Please provide admitting diagnosis.", "txtAdmDiagnosis", 1)
                    .When(Shown("frAdmDiagnosis")));

    // The additional information.
    const Condition addlInfo = On(&clsParameters::ShowAddlInfo);
    t.push_back(Rule(52, addlInfo, NoneChosen({"optPWDCard(0)", "optPWDCard(1)"}),
                     "Can't save incomplete data. Please provide PWD card information.", nullptr, 4)
                    .When(Chosen("optPWD(0)")));
    t.push_back(Rule(53, addlInfo, Empty("txtPWDCard"), "Can't save incomplete data. Please provide PWD card number.",
                     nullptr, 4)
                    .When(Chosen("optPWD(0)") && Chosen("optPWDCard(0)")));
    t.push_back(Rule(54, On(&clsParameters::WorkingDiagnosis), Empty("txtWorkingDiagnosis"),
                     "Please provide working diagnosis.", "txtWorkingDiagnosis", 1));
    t.push_back(Rule(55, On(&clsParameters::RequireMedicoLegal), NoneChosen({"optAddMedLegal(0)", "optAddMedLegal(1)"}),
                     "Please tag if medico legal case.", nullptr, 4));
    t.push_back(Rule(56, On(&clsParameters::RequireVehicular), NoneChosen({"optVehicular(0)", "optVehicular(1)"}),
                     "Please tag if vehicular accident case.", nullptr, 4));

    // Half a blood pressure, wherever it is typed.
    t.push_back(Rule(57, Always(), Empty("txtBP(1)") && Filled("txtBP(0)"),
                     "Can't save incomplete data. Please provide diastolic pressure.", "txtBP(1)", 1));
    t.push_back(Rule(58, Always(), Empty("txtBP(0)") && Filled("txtBP(1)"),
                     "Can't save incomplete data. Please provide systolic pressure.", "txtBP(0)", 1));
    t.push_back(Rule(59, On(&clsParameters::RequireMobileNo), EmptyAsTyped("txtMobile"),
                     "Can't save incomplete data. Please provide mobile number.", "txtMobile", 0));
    return t;
}

std::vector<ValidationRule> BuildVitalSignRequirements()
{
    const Condition weighs = !Site("WOQ");
    const Condition heightForMinors = On(&clsParameters::HeightWaistReq);
    auto rule = [](int number, Condition applies, FieldTest fails, const char* message, const char* focus) {
        return Rule(number, std::move(applies), std::move(fails), message, focus, 1).WithIcon(ui::Icon::None);
    };
    return {
        rule(1, weighs, Empty("txtWeight"), "Can't save incomplete data. Please provide patient's weight.", "txtWeight"),
        rule(2, weighs && heightForMinors, Empty("txtHeight"),
             "Height is required if patient is under 18 years old. Can't save data", "txtHeight")
            .When(UnderEighteen()),
        rule(2, weighs && !heightForMinors, Empty("txtHeight"),
             "Can't save incomplete data. Please provide patient's height.", "txtHeight"),
        rule(3, Always(), Empty("txtBP(0)") || Empty("txtBP(1)"),
             "Can't save incomplete data. Please provide patient's blood pressure.", "txtBP(0)"),
        rule(4, Always(), Empty("txtTemperature"), "Can't save incomplete data. Please provide patient's temperature.",
             "txtTemperature"),
        rule(5, Always(), Empty("txtPulse"), "Can't save incomplete data. Please provide patient's pulse rate.", "txtPulse"),
        rule(6, Always(), Empty("txtRespiratory"), "Can't save incomplete data. Please provide patient's respiratory rate.",
             "txtRespiratory"),
    };
}

}  // namespace

const std::vector<ValidationRule>& RegistrationRules()
{
    static const std::vector<ValidationRule> rules = BuildRegistrationRules();
    return rules;
}

const std::vector<ValidationRule>& VitalSignRequirements()
{
    static const std::vector<ValidationRule> rules = BuildVitalSignRequirements();
    return rules;
}

}  // namespace registration
