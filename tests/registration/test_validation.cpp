// The registration's rules before a save, driven on the real window: which rule stops a registration at
// each site and switch, with its message, the field it focuses and the tab it brings to the front; the
// birth-date rules; and the look-up of a new patient already on file.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>

#include "platform/ui/OptionButtons.h"
#include "registration/RegistrationGlobals.h"
#include "registration/rules/ValidationRules.h"
#include "session/mainwindow/FamilyComponents.h"
#include "tests/registration/RegistrationFixture.h"
#include "tests/support/Builders.h"

namespace {

using Edit = std::function<void(frmRegister&)>;

// A birth date typed as mm/dd/yyyy, with the separator the box's mask has.
Edit Born(const char* monthDayYear)
{
    return [monthDayYear](frmRegister& w) {
        w.mskBirthDate->setText(QString::fromLatin1(monthDayYear).replace(u'/', w.BirthDateSeparator()));
    };
}

class ValidationTest : public RegistrationTest {
protected:
    void SetUp() override
    {
        RegistrationTest::SetUp();
        session::CreateFamilyComponents();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        session::SetUpCodeSearch();
        AddRegistrationCatalogues();
    }
};

Edit SetText(QLineEdit* frmRegister::*box, const char* text)
{
    return [box, text](frmRegister& w) { (w.*box)->setText(QString::fromLatin1(text)); };
}
template <std::size_t N>
Edit SetText(QLineEdit* (frmRegister::*array)[N], int index, const char* text)
{
    return [array, index, text](frmRegister& w) { (w.*array)[index]->setText(QString::fromLatin1(text)); };
}
template <std::size_t N>
Edit Choose(QRadioButton* (frmRegister::*array)[N], int index)
{
    return [array, index](frmRegister& w) { (w.*array)[index]->setChecked(true); };
}
template <std::size_t N>
Edit ChooseNone(QRadioButton* (frmRegister::*array)[N])
{
    return [array](frmRegister& w) {
        for (QRadioButton* option : w.*array)
            ui::Unchoose(*option);
    };
}
// A company account: chosen, and its box open for the account number.
Edit CompanyAccount(const char* account)
{
    return [account](frmRegister& w) {
        w.optAccountType[0]->setChecked(true);
        w.txtAccount->setEnabled(true);
        w.txtAccount->setText(QString::fromLatin1(account));
    };
}
Edit Then(Edit a, Edit b)
{
    return [a, b](frmRegister& w) {
        a(w);
        b(w);
    };
}

const QString kNoFocus = QStringLiteral("txtName(2)");  // where the focus waits before each check
constexpr int kStartTab = 2;

struct RuleCase {
    const char* site;
    QList<std::pair<const char*, const char*>> switches;
    Edit edit;
    const char* message;  // null: the registration passes
    const char* focus = nullptr;  // null: the focus stays in kNoFocus
    int tab = registration::kTabUnchanged;
    ui::Icon icon = ui::Icon::Information;
    const char* title = "Notification";
    bool mustVitalSigns = false;  // the nursing setting ERMustVSRegistration
    int startTab = kStartTab;     // the tab in front before the check
};

void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.site << ": " << (c.message ? c.message : "(passes)");
}

const char* const kIncompleteName = "Can't save incomplete data. Please check patient's name.";

const QList<RuleCase>& RuleCases()
{
    using W = frmRegister;
    static const QList<RuleCase> cases = {
        // Every site: the person and the coded personal data.
        {"DEMO", {}, SetText(&W::txtName, 1, " "), kIncompleteName, "txtName(0)"},
        {"DEMO", {}, SetText(&W::txtName, 2, ""), nullptr},  // no middle name is needed
        {"DEMO", {}, ChooseNone(&W::optSex), "Can't save incomplete data. Please select gender of patient."},
        {"DEMO", {}, Born(""),
         "Can't save incomplete data. Please enter the BirthDate/Age of the patient.", "mskBirthDate"},
        {"DEMO", {}, Born("12/15/2026"), "Invalid birthdate.", "mskBirthDate",
         registration::kTabUnchanged, ui::Icon::Critical, "Message"},
        {"DEMO", {}, SetText(&W::txtCivil, ""), "Can't save incomplete data. Please check civil status of patient.",
         "txtCivil", 0},
        {"DEMO", {}, SetText(&W::txtCivil, "W"), "Invalid Civil Status Code. Please check civil status of patient.",
         "txtCivil", 0},
        {"DEMO", {}, SetText(&W::txtNationality, "XX"), "Invalid Nationality Code. Please check nationality of patient.",
         "txtNationality", 0},
        {"DEMO", {}, SetText(&W::txtReligion, ""), "Can't save incomplete data. Please check religion of patient.",
         "txtReligion", 0},
        {"DEMO", {}, SetText(&W::txtTown, "9999"),
         "Invalid Zip Code for Town/Province. Please check Town/Province of patient.", "txtTown", 0},
        // The consultation.
        {"DEMO", {}, SetText(&W::txtService, 0, ""), "Can't save incomplete data. Please check service for the patient.",
         "txtService(0)", 1},
        {"DEMO", {}, SetText(&W::txtService, 2, " ZZ "), "Service code ZZ is not a valid service code.",
         "txtService(2)", 1},
        {"DEMO", {{"ERRequireServices", "0"}}, SetText(&W::txtService, 0, ""), nullptr},
        {"DEMO", {}, SetText(&W::txtDoctor, 0, ""), "Can't save incomplete data. Please check attending doctor.",
         "txtDoctor(0)", 1},
        {"DEMO", {}, SetText(&W::txtDoctor, 1, "D999"), "Doctor code D999 is not a valid doctor code.", "txtDoctor(1)", 1},
        // "Ambul. (Uncoord)" counts only at BRLO.
        {"DEMO", {}, Then(ChooseNone(&W::optBrought), Choose(&W::optBrought, 5)),
         "Can't save incomplete data. Please select who brought patient to the hospital.", nullptr, 1},
        {"DEMO", {}, ChooseNone(&W::optHowADM), "Can't save incomplete data. Please select how patient was admitted.",
         nullptr, 1},
        {"DEMO", {}, CompanyAccount(""),
         "Can't save incomplete data. Please check account type of patient.", "txtAccount", 1},
        {"DEMO", {}, CompanyAccount("NOPE"), "Account code does not exist.",
         "txtAccount", 1},
        {"DEMO", {}, CompanyAccount("EMP01"),
         "Records indicate that this account is under EMPLOYEE'S MEDICINE.", "txtAccount", 1},
        {"DEMO", {}, SetText(&W::txtChiefID, 0, ""), "Can't save incomplete data. Please check chief complaints of patient.",
         "txtChief", 1},
        {"DEMO", {}, SetText(&W::txtChiefID, 1, "BAD"), "Chief complaint code BAD is invalid.", "txtChiefID(1)", 1},
        {"DEMO", {}, SetText(&W::txtBP, 1, ""), "Can't save incomplete data. Please provide diastolic pressure.",
         "txtBP(1)", 1},
        {"DEMO", {}, SetText(&W::txtBP, 0, ""), "Can't save incomplete data. Please provide systolic pressure.",
         "txtBP(0)", 1},
        {"DEMO", {}, Then(SetText(&W::txtBP, 0, ""), SetText(&W::txtBP, 1, "")), nullptr},
        // Switches.
        {"DEMO", {{"ERRequireHouseStreet", "1"}}, SetText(&W::txtStreet, ""),
         "Can't save incomplete data. Please fill up St./House #.", "txtStreet", 0},
        {"DEMO", {{"ERRequirePHIC", "1"}}, ChooseNone(&W::optPhilhealth),
         "Can't save incomplete data. Please provide Philhealth information.", nullptr, 2},
        {"DEMO", {{"ERRequirePHIC", "1"}}, Choose(&W::optPhilhealth, 0),
         "Can't save incomplete data. Please provide Patient's PIN.", nullptr, 2},
        {"DEMO", {{"ERRequireHMO", "1"}}, Choose(&W::optHMO, 0), "Can't save incomplete data. Please provide name of HMO.",
         nullptr, 2},
        {"DEMO", {{"ERRequireSC", "1"}}, Then(Born("12/14/1966"), ChooseNone(&W::optSCcard)),
         "Can't save incomplete data. Please provide senior citizen card information.", nullptr, 2},
        {"DEMO", {{"ERShowAddlInfo", "1"}}, Then(Choose(&W::optPWD, 0), Choose(&W::optPWDCard, 0)),
         "Can't save incomplete data. Please provide PWD card number.", nullptr, 4},
        {"DEMO", {{"ERWorkingDiagnosis", "1"}}, SetText(&W::txtWorkingDiagnosis, ""), "Please provide working diagnosis.",
         "txtWorkingDiagnosis", 1},
        {"DEMO", {{"ERRequireVehicular", "1"}}, ChooseNone(&W::optVehicular), "Please tag if vehicular accident case.",
         nullptr, 4},
        {"DEMO", {{"ERRequireMobileNo", "1"}}, SetText(&W::txtMobile, ""),
         "Can't save incomplete data. Please provide mobile number.", "txtMobile", 0},
        {"DEMO", {{"ERRequireMobileNo", "1"}}, SetText(&W::txtMobile, "   "), nullptr},
        // The vital signs the nursing settings require.
        {"DEMO", {}, SetText(&W::txtWeight, ""), "Can't save incomplete data. Please provide patient's weight.",
         "txtWeight", 1, ui::Icon::None, "Notification", true},
        {"DEMO", {{"ERHeightWaistReq", "1"}}, Then(Born("06/01/2021"), SetText(&W::txtHeight, "")),
         "Height is required if patient is under 18 years old. Can't save data", "txtHeight", 1, ui::Icon::None,
         "Notification", true},
        {"DEMO", {{"ERHeightWaistReq", "1"}}, Then(Born("12/14/2008"), SetText(&W::txtHeight, "")),
         nullptr, nullptr, registration::kTabUnchanged, ui::Icon::Information, "Notification", true},
        {"DEMO", {}, SetText(&W::txtHeight, ""), "Can't save incomplete data. Please provide patient's height.",
         "txtHeight", 1, ui::Icon::None, "Notification", true},
        {"WOQ", {}, Then(SetText(&W::txtWeight, ""), SetText(&W::txtBP, 1, "")),
         "Can't save incomplete data. Please provide patient's blood pressure.", "txtBP(0)", 1, ui::Icon::None,
         "Notification", true},

        // TAVEN: the further personal data, told without an icon.
        {"TAVEN", {}, SetText(&W::txtBirthPlace, ""), "Can't save incomplete data. Please fill up Birthplace.",
         "txtBirthPlace", registration::kTabUnchanged, ui::Icon::None, "Notification", false, 0},
        {"TAVEN", {}, SetText(&W::txtEducAttainment, ""),
         "Can't save incomplete data. Please fill up Educational Attainment.", "txtEducAttainment", 0, ui::Icon::None},
        {"TAVEN", {}, SetText(&W::txtMother, ""), "Can't save incomplete data. Please fill up mother's maiden name.",
         "txtMother", 0, ui::Icon::None},

        // PEVLO: no nationality, religion or town, nor arrival options; street and barangay always.
        {"PEVLO", {}, Then(Then(SetText(&W::txtNationality, ""), SetText(&W::txtTown, "9999")), ChooseNone(&W::optBrought)),
         nullptr},
        {"PEVLO", {}, SetText(&W::txtBarangay, ""), "Can't save incomplete data. Please fill up Barangay.", "txtBarangay",
         0},

        // BRLO: no religion; its sixth arrival option; classification, free-text complaint, admitting diagnosis.
        {"BRLO", {}, Then(SetText(&W::txtReligion, ""), Then(ChooseNone(&W::optBrought), Choose(&W::optBrought, 5))),
         nullptr},
        {"BRLO", {}, ChooseNone(&W::optClass), "Can't save incomplete data. Please provide Patient Classification.",
         nullptr, 1, ui::Icon::Information, "Message"},
        {"BRLO", {},
         [](frmRegister& w) {
             w.lblChiefID[0]->setText(QStringLiteral(" Others "));
             w.txtChief->clear();
         },
         "Please manually enter patient's chief complaints.", "txtChief", 1},

        // GELTRO: the weight and a whole blood pressure.
        {"GELTRO", {}, SetText(&W::txtWeight, ""), "Can't save incomplete data. Please provide patient's weight.",
         "txtWeight", 1},
        {"GELTRO", {}, SetText(&W::txtBP, 1, ""), "Can't save incomplete data. Please provide diastolic pressure.",
         "txtBP(1)", 1},
        {"GELTRO", {}, Then(SetText(&W::txtBP, 0, ""), SetText(&W::txtBP, 1, "")),
         "Can't save incomplete data. Please provide patient's blood pressure.", "txtBP(0)", 1},

        // DUV, VQ and HUDRA.
        {"DUV", {}, SetText(&W::txtAdmissionType, 0, ""), "Can't save incomplete data. Please  fill up the Admission Type.",
         "txtAdmissionType(0)", 1},
        // The set-up leaves the patient category's frame hidden at VQ, so its list cannot take the focus.
        {"VQ", {}, [](frmRegister& w) { w.cboType->setCurrentIndex(-1); },
         "Can't save incomplete data. Please fill up patient type.", nullptr, registration::kTabUnchanged,
         ui::Icon::Information, "Notification", false, 1},
        {"HUDRA", {}, Then(SetText(&W::txtChiefID, 0, ""), SetText(&W::txtChiefID, 1, "BAD")), nullptr},
    };
    return cases;
}

class RuleTest : public ValidationTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(RuleTest, StopsTheRegistrationWithItsMessageFieldAndTab)
{
    const RuleCase& c = GetParam();
    SetSite(QString::fromLatin1(c.site));
    for (const auto& [key, value] : c.switches)
        SetSwitch(QString::fromLatin1(key), QString::fromLatin1(value));
    SetStationSettings(c.mustVitalSigns ? QVariantMap{{QStringLiteral("ERMustVSRegistration"), 1}} : QVariantMap{});
    frmRegister& w = OpenForEntry();
    FillComplete(w);
    c.edit(w);
    w.tabRegistration->setCurrentIndex(c.startTab);
    static_cast<QWidget*>(w.Control(kNoFocus))->setFocus();
    if (c.message)
        AnswerOk();

    EXPECT_EQ(w.ValidateRegistration(), c.message == nullptr);

    if (!c.message) {
        EXPECT_TRUE(Ui().Boxes().isEmpty());
        return;
    }
    ASSERT_EQ(Ui().Boxes().size(), 1);
    const ui::BoxRecord& box = Ui().Boxes().first();
    EXPECT_EQ(box.text, QString::fromUtf8(c.message));
    EXPECT_EQ(box.title, QString::fromLatin1(c.title));
    EXPECT_EQ(box.icon, c.icon);
    EXPECT_EQ(box.buttons, ui::Buttons::OkOnly);
    EXPECT_EQ(w.tabRegistration->currentIndex(), c.tab == registration::kTabUnchanged ? c.startTab : c.tab);
    const QString focus = c.focus ? QString::fromLatin1(c.focus) : kNoFocus;
    EXPECT_EQ(QApplication::focusWidget(), w.Control(focus)) << "focus in " << focus.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sites, RuleTest, ::testing::ValuesIn(RuleCases()),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                             return std::string(info.param.site) + "_" + std::to_string(info.index);
                         });

TEST_F(ValidationTest, AValidBirthDateSetsTheAgeByTheCalendarAndTheSeniorChoice)
{
    // The server's today is 14 December 2026. Days / 365 would make the person born a day after the
    // sixtieth birthday's date already 60 (the leap days add up); by the calendar that person is 59.
    const struct {
        const char* born;
        const char* age;
        bool senior;
    } cases[] = {
        {"12/14/1966", "60", true},
        {"12/15/1966", "59", false},
        {"02/29/2024", "2", false},
        {"12/14/2026", "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.born);
        frmRegister& w = OpenForEntry();
        FillComplete(w);
        Born(c.born)(w);
        w.txtBirth->setText(QStringLiteral("99"));  // whatever was typed there gives way
        ASSERT_TRUE(w.ValidateRegistration());
        EXPECT_EQ(w.txtBirth->text(), QString::fromLatin1(c.age));
        EXPECT_FALSE(w.txtBirth->isEnabled());
        EXPECT_TRUE(w.txtBirth->isReadOnly());
        EXPECT_EQ(w.optSenior[0]->isChecked(), c.senior);
        EXPECT_EQ(w.optSenior[1]->isChecked(), !c.senior);
    }
}

TEST_F(ValidationTest, AnAcceptedCompanyFillsTheAccountAndAnEmployeesMedicineOneEmptiesIt)
{
    frmRegister& w = OpenForEntry();
    FillComplete(w);
    CompanyAccount("phc01")(w);
    ASSERT_TRUE(w.ValidateRegistration());
    EXPECT_EQ(w.txtAccount->text(), QStringLiteral("PHC01"));
    EXPECT_EQ(w.lblAccount->text(), QStringLiteral("PACIFIC HEALTH CARE"));

    w.txtAccount->setText(QStringLiteral("EMP01"));
    AnswerOk();
    EXPECT_FALSE(w.ValidateRegistration());
    EXPECT_TRUE(w.txtAccount->text().isEmpty());
}

TEST_F(ValidationTest, ACatalogueThatCannotBeAskedShowsTheErrorThenTheInvalidCode)
{
    frmRegister& w = OpenForEntry();
    FillComplete(w);
    Db().Execute(QStringLiteral("DROP TABLE BUILD_FILE..tbCoCivilStatus"));
    AnswerOk(2);
    EXPECT_FALSE(w.ValidateRegistration());
    ASSERT_EQ(Ui().Boxes().size(), 2);
    EXPECT_EQ(Ui().Boxes().at(1).text, QStringLiteral("Invalid Civil Status Code. Please check civil status of patient."));
}

TEST_F(ValidationTest, EveryControlTheRulesNameIsOnTheWindow)
{
    frmRegister& w = Open();
    for (const auto* table : {&registration::RegistrationRules(), &registration::VitalSignRequirements()}) {
        for (const registration::ValidationRule& rule : *table) {
            QStringList names = rule.fails.reads + rule.when.reads;
            if (!rule.focus.isEmpty())
                names.append(rule.focus);
            for (const QString& name : names)
                EXPECT_NE(w.Control(name), nullptr) << "rule " << rule.number << ": " << name.toStdString();
        }
    }
}

// The birth-date box's rules, with either separator a workstation's date format gives its mask.
TEST_F(ValidationTest, BirthDateRules)
{
    const struct {
        const char* mask;
        const char* text;
        bool complete;
        bool valid;
        const char* rewritten;  // the text after IsValidBirthDate
    } cases[] = {
        {"99/99/9999", "12/14/2026", true, true, "2026/12/14"},  // today
        {"99/99/9999", "12/15/2026", true, false, "2026/12/15"},  // tomorrow
        {"99/99/9999", "01/01/1801", true, true, "1801/01/01"},
        {"99/99/9999", "12/31/1800", true, false, "1800/12/31"},
        {"99/99/9999", "02/29/2024", true, true, "2024/02/29"},
        {"99/99/9999", "02/29/2023", false, false, "02/29/2023"},
        {"99/99/9999", "13/01/1990", false, false, "13/01/1990"},
        {"99/99/9999", "05/20/90", false, false, "05/20/90"},
        {"99/99/9999", "05/20", false, false, "05/20"},
        {"99/99/9999", "//", false, false, "//"},
        {"99-99-9999", "05-20-1990", true, true, "1990/05/20"},
        {"99-99-9999", "05/20/1990", false, false, "05/20/1990"},
    };
    frmRegister& w = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + c.text);
        w.mskBirthDate->setInputMask(QString::fromLatin1(c.mask));
        QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(w.IsMaskedDateComplete(text), c.complete);
        EXPECT_EQ(w.IsValidBirthDate(text), c.valid);
        EXPECT_EQ(text, QString::fromLatin1(c.rewritten));
    }
}

// A new patient whose names and birth date are on file, whatever date format the workstation types.
TEST_F(ValidationTest, DuplicatePatientExistsComparesTheBirthDateAsADate)
{
    build::AddPatient(Db(), {.LastName = "DELA CRUZ", .FirstName = "MARIA", .MiddleName = "LOPEZ",
                             .BirthDate = QDate(1966, 12, 14)});
    const struct {
        const char* mask;
        const char* last;
        const char* middle;
        const char* born;
        bool found;
    } cases[] = {
        {"99/99/9999", "DELA CRUZ", "LOPEZ", "12/14/1966", true},
        {"99-99-9999", "DELA CRUZ", "LOPEZ", "12-14-1966", true},
        {"99-99-9999", " DELA CRUZ ", "LOPEZ ", "12-14-1966", true},
        {"99/99/9999", "DELA CRUZ", "LOPEZ", "12/15/1966", false},
        {"99-99-9999", "DELA CRUZ", "LOPEZ", "14-12-1966", false},  // day and month swapped
        {"99/99/9999", "DELA CRUZ", "", "12/14/1966", false},
        {"99/99/9999", "DELA CRUZ", "LOPEZ", "12/14", false},
        {"99/99/9999", "O'BRIEN", "LOPEZ", "12/14/1966", false},
    };
    frmRegister& w = OpenForEntry();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + c.last + " " + c.born);
        w.mskBirthDate->setInputMask(QString::fromLatin1(c.mask));
        w.txtName[0]->setText(QString::fromLatin1(c.last));
        w.txtName[1]->setText(QStringLiteral("MARIA"));
        w.txtName[2]->setText(QString::fromLatin1(c.middle));
        w.mskBirthDate->setText(QString::fromLatin1(c.born));
        EXPECT_EQ(w.DuplicatePatientExists(), c.found);
    }
}

}  // namespace
