// The account, insurance and benefit options of the registration window: the account type with the
// account of the patient's own visit, the company look-up, the accredited doctors, PhilHealth, the
// dependent fields, brought-by details, case, sex, the informant and the key rules of the account boxes.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "components/personfinder/PersonFinder.h"
#include "session/mainwindow/FamilyComponents.h"
#include "tests/registration/RegistrationFixture.h"
#include "tests/support/Builders.h"

namespace {

using registration::CodeLookupDef;

class AccountOptionsTest : public RegistrationTest {
protected:
    void SetUp() override
    {
        RegistrationTest::SetUp();
        session::CreateFamilyComponents();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        build::AddCompany(Db(), {.AccountNum = "HMO001", .Company = "MEDILINK HEALTH PLAN", .Class = "P"});
        build::AddCompany(Db(), {.AccountNum = "HMO002", .Company = "MEDICARD PLUS", .Class = "P"});
        build::AddCompany(Db(), {.AccountNum = "EMP001", .Company = "HOSPITAL EMPLOYEES", .Class = "S"});
        registration::SetPickListHook([this](const CodeLookupDef& definition, const QString& text) {
            lists << definition.caption + QStringLiteral(": ") + text;
            return pick;
        });
    }

    // The window holding a patient on file, as the patient search leaves it.
    frmRegister& OpenWithPatient(const QString& hospNum, const QString& idNum = {})
    {
        frmRegister& window = OpenForEntry();
        window.txtHospital[0]->setText(hospNum);
        window.txtHospital[2]->setText(idNum);
        registration::Registration().PatientMasterLoaded = true;
        return window;
    }
    QStringList Texts() { return BoxTitles(Ui().Boxes()); }

    QStringList lists;
    QString pick;
};

TEST_F(AccountOptionsTest, PersonalAndCompanySetTheAccountTheClassificationAndTheAccreditedButton)
{
    frmRegister& window = OpenForEntry();
    window.txtHospital[0]->setText(QStringLiteral("100200"));
    window.optAccountType[0]->setChecked(true);
    EXPECT_TRUE(window.txtAccount->isEnabled());
    EXPECT_TRUE(window.txtLOANum->isEnabled());
    EXPECT_TRUE(window.txtApprovalNo->isEnabled());
    EXPECT_EQ(window.txtAccount->text(), QString());  // a patient not on file has no visit to take it from
    EXPECT_TRUE(window.optClass[2]->isChecked());
    EXPECT_FALSE(window.optClass[0]->isChecked());
    EXPECT_FALSE(window.optClass[0]->isEnabledTo(window.fraERClassification));
    EXPECT_TRUE(Shown(window, QStringLiteral("cmdAccredited")));

    window.txtAccount->setText(QStringLiteral("HMO001"));
    window.lblAccount->setText(QStringLiteral("MEDILINK HEALTH PLAN"));
    window.txtLOANum->setText(QStringLiteral("LOA-1"));
    window.txtApprovalNo->setText(QStringLiteral("AP-1"));
    window.frAccredited->show();
    window.optAccountType[1]->setChecked(true);
    EXPECT_EQ(window.txtAccount->text(), QStringLiteral("100200"));
    EXPECT_FALSE(window.txtAccount->isEnabled());
    EXPECT_EQ(window.lblAccount->text(), QString());
    EXPECT_FALSE(window.lblAccount->isEnabled());
    EXPECT_EQ(window.txtLOANum->text(), QString());
    EXPECT_FALSE(window.txtLOANum->isEnabled());
    EXPECT_EQ(window.txtApprovalNo->text(), QString());
    EXPECT_FALSE(window.txtApprovalNo->isEnabled());
    EXPECT_TRUE(window.optClass[0]->isChecked());
    EXPECT_TRUE(window.optClass[0]->isEnabledTo(window.fraERClassification));
    EXPECT_FALSE(window.optClass[2]->isChecked());
    EXPECT_TRUE(window.optClass[2]->isEnabledTo(window.fraERClassification));
    EXPECT_FALSE(Shown(window, QStringLiteral("frAccredited")));
    EXPECT_FALSE(Shown(window, QStringLiteral("cmdAccredited")));

    // "Company" again starts from an empty account; what was typed before "Personal" is gone.
    window.optAccountType[0]->setChecked(true);
    EXPECT_EQ(window.txtAccount->text(), QString());
    EXPECT_EQ(window.txtLOANum->text(), QString());
    EXPECT_EQ(window.txtApprovalNo->text(), QString());

    // A new patient's hospital number box is empty: so is the personal account.
    window.txtHospital[0]->clear();
    window.optAccountType[1]->setChecked(true);
    EXPECT_EQ(window.txtAccount->text(), QString());
}

// The patient component keeps the visit whichever window opened one last: "Company" must take the account
// of this patient's own visit and never that of the patient another window was on.
TEST_F(AccountOptionsTest, CompanyTakesTheAccountOfThisPatientsVisitOnly)
{
    const QString reyes = build::AddPatient(Db(), {.LastName = "REYES"});
    const QString cruz = build::AddPatient(Db(), {.LastName = "CRUZ"});
    const QString reyesHmo = build::AddErVisit(Db(), {.visit = {.HospNum = reyes, .AccountNum = "HMO001"}});
    const QString reyesOwn = build::AddErVisit(Db(), {.visit = {.HospNum = reyes}});
    const QString cruzHmo = build::AddErVisit(Db(), {.visit = {.HospNum = cruz, .AccountNum = "HMO002"}});
    struct Case {
        const char* what;
        QString held;        // the visit the window's component holds (an earlier search's, say)
        QString onScreen;    // the visit in the window's admission number box
        QString account;
        QString company;
    };
    const Case cases[] = {
        {"another patient's company visit", cruzHmo, {}, {}, {}},
        {"this patient's company visit", reyesHmo, {}, "HMO001", "MEDILINK HEALTH PLAN"},
        {"this patient's personal visit", reyesOwn, {}, {}, {}},
        {"another patient's visit while this one's is on screen", cruzHmo, reyesHmo, "HMO001", "MEDILINK HEALTH PLAN"},
        {"another visit of this patient than the one on screen", reyesHmo, reyesOwn, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmRegister& window = OpenWithPatient(reyes, c.onScreen);
        ASSERT_TRUE(window.PatientSearch().PatientClass.clsOutPatient.OpenOutPatient(c.held));
        window.lblAccount->setText(QStringLiteral("STALE"));
        window.optAccountType[0]->setChecked(true);
        EXPECT_EQ(window.txtAccount->text(), c.account);
        EXPECT_EQ(window.lblAccount->text(), c.company);
        EXPECT_TRUE(window.optClass[2]->isChecked());
    }
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(AccountOptionsTest, CompanyLookUpOnEnterTakesTheCompanyOrSaysWhyNot)
{
    struct Case {
        const char* typed;
        const char* picked;  // from the pick list; null: nothing picked
        const char* account;
        const char* company;
        const char* message;
        bool movedOn;
    };
    const Case cases[] = {
        {"hmo002", nullptr, "HMO002", "MEDICARD PLUS", nullptr, true},  // a code in any letter case
        {"MEDI", "HMO001", "HMO001", "MEDILINK HEALTH PLAN", nullptr, true},
        {"MEDI", nullptr, "MEDI", "", "Code does not exist.", false},
        {"ZZZ", nullptr, "ZZZ", "", "Code does not exist.", false},
        {"EMP001", nullptr, "", "", "Records indicate that this account is under EMPLOYEE'S MEDICINE.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        frmRegister& window = OpenForEntry();
        window.optAccountType[0]->setChecked(true);
        pick = c.picked ? QString::fromLatin1(c.picked) : QString();
        const int boxesBefore = int(Ui().Boxes().size());
        if (c.message)
            AnswerOk();
        EnterIn(*window.txtAccount, QString::fromLatin1(c.typed));
        EXPECT_EQ(window.txtAccount->text(), QString::fromLatin1(c.account));
        EXPECT_EQ(window.lblAccount->text(), QString::fromLatin1(c.company));
        ASSERT_EQ(int(Ui().Boxes().size()), boxesBefore + (c.message ? 1 : 0));
        if (c.message) {
            EXPECT_EQ(Ui().Boxes().last().text, QString::fromLatin1(c.message));
            EXPECT_EQ(Ui().Boxes().last().icon, ui::Icon::Information);
        }
        EXPECT_EQ(window.focusWidget() != window.txtAccount, c.movedOn);
    }
}

TEST_F(AccountOptionsTest, AccreditedDoctorsListTheAccountsActiveDoctorsInOrder)
{
    build::AddDoctor(Db(), {.DoctorID = "D1", .LastName = "VILLAREAL", .FirstName = "ANTONIO", .MiddleName = "BAUTISTA"});
    build::AddDoctor(Db(), {.DoctorID = "D2", .LastName = "ABAD", .FirstName = "FRANCISCO", .MiddleName = "LEGASPI"});
    build::AddDoctor(Db(), {.DoctorID = "D3", .LastName = "CRUZ", .FirstName = "ANA", .MiddleName = "", .more = {{"Status", "0"}}});
    build::AddDoctor(Db(), {.DoctorID = "D4", .LastName = "TAN", .FirstName = "MICHELLE"});
    for (const char* doctor : {"D1", "D2", "D3"})
        InsertRow(QStringLiteral("BUILD_FILE..tbCoDoctorInsurance"), {{"AccountNum", "HMO001"}, {"DoctorID", doctor}});
    InsertRow(QStringLiteral("BUILD_FILE..tbCoDoctorInsurance"), {{"AccountNum", "HMO002"}, {"DoctorID", "D4"}});

    frmRegister& window = OpenForEntry();
    window.optAccountType[0]->setChecked(true);
    window.txtAccount->setText(QStringLiteral(" HMO001 "));
    window.lstAccredited->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("EARLIER LIST")}));
    window.cmdAccredited->click();
    EXPECT_TRUE(Shown(window, QStringLiteral("frAccredited")));
    QStringList names;
    for (int i = 0; i < window.lstAccredited->topLevelItemCount(); ++i)
        names << window.lstAccredited->topLevelItem(i)->text(0);
    EXPECT_EQ(names, (QStringList{"ABAD, FRANCISCO LEGASPI", "VILLAREAL, ANTONIO BAUTISTA"}));
    window.cmdClose->click();
    EXPECT_FALSE(Shown(window, QStringLiteral("frAccredited")));

    struct Case {
        const char* account;
        const char* message;
    };
    for (const Case& c : {Case{"  ", "Please provide HMO company of patient."}, Case{"HMO999", "No accredited doctors."}}) {
        SCOPED_TRACE(c.account);
        window.frAccredited->show();
        window.txtAccount->setText(QString::fromLatin1(c.account));
        AnswerOk();
        window.cmdAccredited->click();
        EXPECT_EQ(Ui().Boxes().last().text, QString::fromLatin1(c.message));
        EXPECT_FALSE(Shown(window, QStringLiteral("frAccredited")));
    }
}

TEST_F(AccountOptionsTest, PhilHealthAnswersOpenOrEmptyThePinsAndTheMembership)
{
    frmRegister& window = OpenForEntry();
    QWidget* const entries[] = {window.txtPHIC, window.optCareOff[0], window.optCareOff[1], window.txtCareOffPHIC,
                                window.txtMembership, window.cmdMembership, window.cmdGetPHIC};
    window.optPhilhealth[0]->setChecked(true);
    for (QWidget* entry : entries)
        EXPECT_TRUE(entry->isEnabled()) << entry->objectName().toStdString();

    // With "Self" the claimant's PIN follows the patient's keystroke by keystroke.
    window.optCareOff[0]->setChecked(true);
    EXPECT_TRUE(window.optPhilhealth[0]->isChecked());  // two questions, each with its own answer
    Type(*window.txtPHIC, QStringLiteral("01-2"));
    EXPECT_EQ(window.txtCareOffPHIC->text(), QStringLiteral("01-2"));
    // With "c/o Claimant" it is typed on its own.
    window.optCareOff[1]->setChecked(true);
    window.txtCareOffPHIC->setText(QStringLiteral("02-999"));
    Type(*window.txtPHIC, QStringLiteral("3"));
    EXPECT_EQ(window.txtCareOffPHIC->text(), QStringLiteral("02-999"));
    window.optCareOff[0]->setChecked(true);
    EXPECT_EQ(window.txtCareOffPHIC->text(), QStringLiteral("01-23"));

    // Membership code typed in small letters, looked up on Enter.
    Type(*window.txtMembership, QStringLiteral("em"));
    InsertRow(QStringLiteral("MEDICARE..tbAdmPHICTable"), {{"PHICCode", "EM"}, {"PHICDescription", "EMPLOYED"}});
    PressEnter(*window.txtMembership);
    EXPECT_EQ(window.txtMembership->text(), QStringLiteral("EM"));
    EXPECT_EQ(window.lblMembership->text(), QStringLiteral("EMPLOYED"));

    // "No" empties the patient's PIN and the membership, not the claimant's PIN, though "Self" was chosen.
    window.optPhilhealth[1]->setChecked(true);
    for (QWidget* entry : entries)
        EXPECT_FALSE(entry->isEnabled()) << entry->objectName().toStdString();
    EXPECT_EQ(window.txtPHIC->text(), QString());
    EXPECT_EQ(window.txtMembership->text(), QString());
    EXPECT_EQ(window.lblMembership->text(), QString());
    EXPECT_EQ(window.txtCareOffPHIC->text(), QStringLiteral("01-23"));
    EXPECT_FALSE(window.optCareOff[0]->isChecked());
    EXPECT_FALSE(window.optCareOff[1]->isChecked());
}

TEST_F(AccountOptionsTest, PinByNameMatchesTheThreeNamesExactly)
{
    const auto member = [this](const char* number, const char* last, const char* first, const QVariant& middle) {
        InsertRow(QStringLiteral("MEDICARE..tbMedMember"),
                  {{"MemberNumber", number ? QVariant(QString::fromLatin1(number)) : QVariant()},
                   {"LastName", last}, {"FirstName", first}, {"MiddleName", middle}});
    };
    member("01-111", "SANTOS", "ANA", "REYES");
    member("01-222", "SANTOS", "ANA", "");
    member(nullptr, "O`BRIEN", "ANA", "LIM");
    struct Case {
        const char* last;
        const char* first;
        const char* middle;
        const char* pin;  // null: "No record found." and the PIN box unchanged
    };
    const Case cases[] = {
        {"SANTOS", "ANA", "REYES", "01-111"},
        {"SANTOS", "ANA", "", "01-222"},  // an empty middle name finds only an empty one
        {"SANTOS", "ANA", "CRUZ", nullptr},
        {"O`BRIEN", "ANA", "LIM", ""},         // a member without a number
        {"' OR '1'='1", "ANA", "REYES", nullptr},
    };
    frmRegister& window = OpenForEntry();
    window.optPhilhealth[0]->setChecked(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        window.txtName[0]->setText(QString::fromLatin1(c.last));
        window.txtName[1]->setText(QString::fromLatin1(c.first));
        window.txtName[2]->setText(QString::fromLatin1(c.middle));
        window.txtPHIC->setText(QStringLiteral("TYPED"));
        const int boxesBefore = int(Ui().Boxes().size());
        if (!c.pin)
            AnswerOk();
        window.cmdGetPHIC->click();
        EXPECT_EQ(window.txtPHIC->text(), c.pin ? QString::fromLatin1(c.pin) : QStringLiteral("TYPED"));
        EXPECT_EQ(int(Ui().Boxes().size()), boxesBefore + (c.pin ? 0 : 1));
        if (!c.pin) {
            EXPECT_EQ(Ui().Boxes().last().text, QStringLiteral("No record found."));
        }
    }
}

TEST_F(AccountOptionsTest, YesOpensTheDependentFieldsAndOtherAnswersCloseThem)
{
    frmRegister& window = OpenForEntry();
    // Senior "No" keeps the card; the other answers empty their detail.
    struct Case {
        const char* what;
        QRadioButton* const* options;
        QWidget* detail;
        QLineEdit* text;
        bool emptiedByNo;
    };
    const Case cases[] = {
        {"HMO", window.optHMO, window.txtHMOInsurance, window.txtHMOInsurance, true},
        {"senior citizen", window.optSenior, window.fraSCcard, window.txtSCcard, false},
        {"senior citizen card", window.optSCcard, window.txtSCcard, window.txtSCcard, true},
        {"PWD", window.optPWD, window.fraPWDCard, window.txtPWDCard, true},
        {"PWD card", window.optPWDCard, window.txtPWDCard, window.txtPWDCard, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The frames around a card answer open first, as a clerk reaches them.
        window.optSenior[0]->setChecked(true);
        window.optPWD[0]->setChecked(true);
        c.options[0]->setChecked(true);
        EXPECT_TRUE(c.detail->isEnabled());
        window.optSCcard[0]->setChecked(true);
        window.optPWDCard[0]->setChecked(true);
        c.text->setText(QStringLiteral("CARD-1"));
        c.options[1]->setChecked(true);
        EXPECT_FALSE(c.detail->isEnabled());
        EXPECT_EQ(c.text->text(), c.emptiedByNo ? QString() : QStringLiteral("CARD-1"));
    }
    // PWD "No" also leaves the card question unanswered; senior "No" keeps its answer.
    window.optPWD[0]->setChecked(true);
    window.optPWDCard[0]->setChecked(true);
    window.optPWD[1]->setChecked(true);
    EXPECT_FALSE(window.optPWDCard[0]->isChecked());
    window.optSenior[0]->setChecked(true);
    window.optSCcard[0]->setChecked(true);
    window.optSenior[1]->setChecked(true);
    EXPECT_TRUE(window.optSCcard[0]->isChecked());
}

TEST_F(AccountOptionsTest, EmployedNoEmptiesTheEmploymentAndYesOpensItAgain)
{
    frmRegister& window = OpenForEntry();
    window.tabRegistration->setCurrentIndex(2);
    window.optEmployed[0]->setChecked(true);
    window.optLocation[1]->setChecked(true);
    window.optEmployeeType[2]->setChecked(true);
    QLineEdit* const boxes[] = {window.txtPosition, window.txtEmployer, window.txtEmployerAddress,
                                window.txtEmployerTelNo, window.txtEmployerFax, window.txtEmployerEmail};
    for (QLineEdit* box : boxes)
        box->setText(QStringLiteral("X"));

    window.optEmployed[1]->setChecked(true);
    for (QLineEdit* box : boxes)
        EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
    EXPECT_TRUE(window.txtPosition->isReadOnly());
    for (QGroupBox* frame : {window.fraLocation, window.fraType, window.fraEmployer})
        EXPECT_FALSE(frame->isEnabled()) << frame->objectName().toStdString();
    EXPECT_FALSE(window.optLocation[1]->isChecked());
    EXPECT_FALSE(window.optEmployeeType[2]->isChecked());

    window.optEmployed[0]->setChecked(true);
    EXPECT_FALSE(window.txtPosition->isReadOnly());
    for (QGroupBox* frame : {window.fraLocation, window.fraType, window.fraEmployer})
        EXPECT_TRUE(frame->isEnabled()) << frame->objectName().toStdString();
}

TEST_F(AccountOptionsTest, RelativesOpenTheBroughtByDetailsOnlyWithTheirSwitch)
{
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        SetSwitch(QStringLiteral("EREnableBroughtByInfo"), on ? QStringLiteral("1") : QStringLiteral("0"));
        frmRegister& window = OpenForEntry();
        window.tabRegistration->setCurrentIndex(1);
        for (int other : {0, 2, 3, 4})
            window.optBrought[other]->setChecked(true);
        EXPECT_FALSE(Shown(window, QStringLiteral("fraBroughtByInfo")));
        window.optBrought[1]->setChecked(true);
        EXPECT_EQ(Shown(window, QStringLiteral("fraBroughtByInfo")), on);
        EXPECT_EQ(window.tabRegistration->currentIndex(), on ? 0 : 1);
        EXPECT_EQ(window.txtBroughtByName->palette().color(QPalette::Base) == QColor(255, 192, 192), on);
    }
}

TEST_F(AccountOptionsTest, CaseOpensTheUrgencyAndSexMovesToTheBirthDate)
{
    frmRegister& window = OpenForEntry();
    for (int option : {0, 1}) {
        window.txtLvlUrgency->setEnabled(false);
        window.optCase[option]->setChecked(true);
        EXPECT_TRUE(window.txtLvlUrgency->isEnabled());
    }
    window.txtName[1]->setFocus();
    window.optSex[1]->setChecked(true);
    EXPECT_EQ(window.focusWidget(), window.mskBirthDate);

    // A birth date the clerk cannot reach keeps the focus where it is.
    window.fraBirth->setEnabled(false);
    window.txtName[1]->setFocus();
    window.optSex[0]->setChecked(true);
    EXPECT_EQ(window.focusWidget(), window.txtName[1]);
}

TEST_F(AccountOptionsTest, InformantIsPatientCopiesThePatientAndLocksTheBoxes)
{
    frmRegister& window = OpenForEntry();
    window.txtName[0]->setText(QStringLiteral("DELA CRUZ"));
    window.txtName[1]->setText(QStringLiteral("JUAN"));
    window.txtName[2]->setText(QStringLiteral("SANTOS"));
    window.lblTown->setText(QStringLiteral("MARIKINA CITY, METRO MANILA"));
    window.txtTelNo->setText(QStringLiteral("0917-555"));
    struct Case {
        const char* street;
        const char* barangay;
        const char* address;
    };
    const Case cases[] = {
        {"12 MABINI ST.", "SAN ROQUE", "12 MABINI ST. SAN ROQUE, MARIKINA CITY, METRO MANILA"},
        {"", "", "MARIKINA CITY, METRO MANILA"},
        {"", "SAN ROQUE", "SAN ROQUE, MARIKINA CITY, METRO MANILA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        window.txtStreet->setText(QString::fromLatin1(c.street));
        window.txtBarangay->setText(QString::fromLatin1(c.barangay));
        window.chkSamePatient->setChecked(true);
        EXPECT_EQ(window.txtInformantName->text(), QStringLiteral("DELA CRUZ, JUAN SANTOS"));
        EXPECT_EQ(window.txtInformantAddress->text(), QString::fromLatin1(c.address));
        EXPECT_EQ(window.txtInformantContact->text(), QStringLiteral("0917-555"));
        EXPECT_EQ(window.txtInformantRelation->text(), QStringLiteral("Informant is Patient"));
        EXPECT_TRUE(window.txtInformantName->isReadOnly());

        window.chkSamePatient->setChecked(false);
        for (QLineEdit* box : {window.txtInformantName, window.txtInformantAddress, window.txtInformantContact,
                               window.txtInformantRelation}) {
            EXPECT_EQ(box->text(), QString());
            EXPECT_FALSE(box->isReadOnly());
        }
    }
}

TEST_F(AccountOptionsTest, ActionSlipTakesOnlyDigitsDotsAndSlashesAndTheLoaMovesOnWithEnter)
{
    frmRegister& window = OpenForEntry();
    window.tabRegistration->setCurrentIndex(1);
    window.txtActionSlipNo->show();
    window.txtActionSlipNo->setFocus();
    Type(*window.txtActionSlipNo, QStringLiteral("12a/3 .4'X"));
    PressEnter(*window.txtActionSlipNo);
    EXPECT_EQ(window.txtActionSlipNo->text(), QStringLiteral("12/3.4"));
    EXPECT_EQ(window.focusWidget(), window.txtActionSlipNo);

    window.optAccountType[0]->setChecked(true);
    window.txtLOANum->setFocus();
    Type(*window.txtLOANum, QStringLiteral("loa-1"));
    PressEnter(*window.txtLOANum);
    EXPECT_EQ(window.txtLOANum->text(), QStringLiteral("loa-1"));
    EXPECT_NE(window.focusWidget(), window.txtLOANum);
}

}  // namespace
