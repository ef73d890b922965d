// The patient search of the registration window: each way of finding the person, the fill from the
// master record, the new-patient path, the confirmation over a patient on screen, the registration type
// dialog, and the manual hospital number.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "components/personfinder/PersonFinder.h"
#include "patients/search/frmMasterSearch.h"
#include "registration/window/RegistrationCommands.h"
#include "patients/list/PatientPick.h"
#include "registration/dialogs/frmPatientRegType.h"
#include "session/mainwindow/FamilyComponents.h"
#include "tests/registration/RegistrationFixture.h"
#include "tests/support/Builders.h"
#include "tests/support/PickKeyForTests.h"

namespace {

class PatientSearchTest : public RegistrationTest {
protected:
    void SetUp() override
    {
        RegistrationTest::SetUp();
        session::CreateFamilyComponents();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        cruz = build::AddPatient(Db(), {.LastName = "DELA CRUZ", .FirstName = "MARIA", .MiddleName = "LOPEZ",
                                        .Sex = "F", .BirthDate = QDate(1966, 12, 14)});
    }
    session::ProgramState& App() { return session::App(); }
    QString cruz;
};

TEST_F(PatientSearchTest, ByNameFillsTheWindowFromTheMasterRecord)
{
    frmRegister& window = Open();
    window.txtName[0]->setText(QStringLiteral("DELA CRUZ"));
    window.txtName[1]->setText(QStringLiteral("MARIA"));
    window.cmdSearch_Click();

    EXPECT_EQ(window.PatientHospNum, cruz);
    EXPECT_EQ(window.txtHospital[0]->text(), cruz);
    EXPECT_EQ(window.txtName[2]->text(), QStringLiteral("LOPEZ"));
    EXPECT_TRUE(window.txtName[0]->isReadOnly());  // names of a patient on file stay as filed
    EXPECT_EQ(window.mskBirthDate->text(), QStringLiteral("12/14/1966"));
    EXPECT_EQ(window.txtBirth->text(), QStringLiteral("60"));
    EXPECT_TRUE(window.optSenior[0]->isChecked());
    EXPECT_TRUE(window.optSex[1]->isChecked());
    EXPECT_TRUE(window.optType[1]->isChecked());  // no earlier visit: a new patient
    EXPECT_TRUE(window.optAccountType[1]->isChecked());
    EXPECT_EQ(window.txtAccount->text(), cruz);
    EXPECT_FALSE(window.SearchOnEnter);
    EXPECT_TRUE(registration::Registration().PatientMasterLoaded);
    EXPECT_EQ(window.LoadedMasterValues.value(0), QStringLiteral("DELA CRUZ"));
}

// The Patient List keeps its pick, with its menus on, while a registration searches: the person found is the
// registration's own, and every command of the list still acts on the patient the list shows picked.
TEST_F(PatientSearchTest, TheSearchLeavesThePatientListsPickWhole)
{
    const QString listed = build::AddPatient(Db(), {.LastName = "SANTOS", .FirstName = "BEN", .MiddleName = "LIM"});
    const QString listedVisit = build::AddErVisit(Db(), {.visit = {.HospNum = listed}});
    ASSERT_EQ(patients::PickPatient(2, listed, listedVisit, false), patients::PickResult::Picked);
    const session::CurrentPatientValues picked = App().patient.CurrentPatient(PickKeyForTests());

    frmRegister& window = Open();
    window.txtName[0]->setText(QStringLiteral("DELA CRUZ"));
    window.txtName[1]->setText(QStringLiteral("MARIA"));
    window.cmdSearch_Click();
    ASSERT_EQ(window.txtHospital[0]->text(), cruz);

    const session::CurrentPatientValues& now = App().patient.CurrentPatient(PickKeyForTests());
    EXPECT_EQ(now.HospNum, picked.HospNum);
    EXPECT_EQ(now.IdNum, picked.IdNum);
    EXPECT_EQ(now.PatientName, QStringLiteral("SANTOS, BEN LIM"));
    EXPECT_EQ(now.PatientType, picked.PatientType);
    EXPECT_EQ(now.ListRow, 2);
}

TEST_F(PatientSearchTest, APersonWithAnEarlierVisitIsAnOldPatient)
{
    build::AddErVisit(Db(), {.visit = {.HospNum = cruz, .AdmDate = FixedNow().addDays(-30),
                                       .DcrDate = FixedNow().addDays(-29)}});
    frmRegister& window = Open();
    window.txtName[0]->setText(QStringLiteral("DELA CRUZ"));
    window.cmdSearch_Click();
    EXPECT_TRUE(window.optType[0]->isChecked());
}

TEST_F(PatientSearchTest, NobodyFoundIsANewPatientWithoutAnEarlierPersonsNumber)
{
    // The component holds a person from an earlier search.
    frmRegister& window = Open();
    ASSERT_TRUE(window.PatientSearch().ValidatePatient(cruz));
    window.txtName[0]->setText(QStringLiteral("NOBODY"));
    window.cmdSearch_Click();

    EXPECT_TRUE(window.PatientHospNum.isEmpty());
    EXPECT_TRUE(window.txtHospital[0]->text().isEmpty());
    EXPECT_TRUE(window.optType[1]->isChecked());
    EXPECT_TRUE(window.txtHospital[0]->isReadOnly());
    EXPECT_FALSE(window.txtName[0]->isReadOnly());
    EXPECT_TRUE(window.txtName[1]->isEnabled());  // the entry area is open
    EXPECT_FALSE(window.SearchOnEnter);
}

TEST_F(PatientSearchTest, EnterInTheLastNameSearchesOnlyForANewRegistration)
{
    frmRegister& window = Open();
    window.txtName[0]->setFocus();
    Type(*window.txtName[0], QStringLiteral("nobody"));
    PressEnter(*window.txtName[0]);
    EXPECT_TRUE(window.tabRegistration->isEnabled());  // a new patient: the entry area opens
    EXPECT_FALSE(window.SearchOnEnter);
    EXPECT_EQ(window.focusWidget(), window.txtName[0]);

    // With a patient in the window Enter moves on, unless a card was just read.
    window.txtHospital[0]->setText(QStringLiteral("100001"));
    window.SearchOnEnter = true;
    window.txtName[0]->setFocus();
    PressEnter(*window.txtName[0]);
    EXPECT_EQ(window.focusWidget(), window.txtName[1]);
}

TEST_F(PatientSearchTest, TheMasterSearchWindowFindsThePersonOrLeavesANewPatient)
{
    SetStationSettings({{QStringLiteral("UseMasterSearchPx"), 1}});
    for (const bool choose : {true, false}) {
        SCOPED_TRACE(choose);
        frmRegister& window = Open();
        window.txtName[0]->setText(QStringLiteral("DELA"));
        QString searchedFor;
        Ui().OnModal(QStringLiteral("frmMasterSearch"), [&](QDialog& dialog) {
            auto& search = static_cast<frmMasterSearch&>(dialog);
            searchedFor = search.txtName[0]->text();
            if (choose) {
                search.txtName[0]->setText(QStringLiteral("DELA CRUZ"));
                search.Search();
                search.grdPatient->setCurrentCell(0, 0);
                search.grdPatient_DblClick();
            }
        });
        window.cmdSearch_Click();
        EXPECT_EQ(searchedFor, QStringLiteral("DELA"));
        EXPECT_EQ(window.txtHospital[0]->text(), choose ? cruz : QString());
        EXPECT_EQ(window.optType[1]->isChecked(), true);
    }
}

TEST_F(PatientSearchTest, FromTheOutpatientListTheSentPatientAndVisitAreTakenWithoutConfirmation)
{
    frmRegister& window = Open();
    window.txtHospital[0]->setText(QStringLiteral("OTHER"));  // another patient on screen: no question
    window.FromOPD = true;
    window.OPDHospNum = cruz;
    window.OPDIdNum = QStringLiteral("777B");
    window.cmdSearch_Click();
    EXPECT_EQ(window.PatientHospNum, cruz);
    EXPECT_EQ(window.PatientIdNum, QStringLiteral("777B"));
    EXPECT_EQ(window.txtHospital[0]->text(), cruz);
    EXPECT_TRUE(window.txtHospital[2]->text().isEmpty());  // the OPD visit is not shown as the admission
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(PatientSearchTest, AMasterRecordThatCannotBeLoadedIsReported)
{
    frmRegister& window = Open();
    window.FromOPD = true;
    window.OPDHospNum = QStringLiteral("NOSUCH");
    AnswerOk();
    window.cmdSearch_Click();
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].text, QStringLiteral("Invalid patient record."));
    EXPECT_TRUE(window.txtHospital[0]->text().isEmpty());
}

TEST_F(PatientSearchTest, OverAPatientOnScreenBothQuestionsMustBeAnsweredYes)
{
    struct Case {
        ui::Button first;
        ui::Button second;  // Ok: not asked
        bool searched;
    };
    for (const Case c : {Case{ui::Button::No, ui::Button::Ok, false}, Case{ui::Button::Yes, ui::Button::No, false},
                         Case{ui::Button::Yes, ui::Button::Yes, true}}) {
        frmRegister& window = Open();
        window.txtName[0]->setText(QStringLiteral("DELA CRUZ"));
        window.cmdSearch_Click();
        ASSERT_EQ(window.txtHospital[0]->text(), cruz);
        window.PatientIdNum = QStringLiteral("KEPT");

        Ui().Answer(c.first);
        if (c.second != ui::Button::Ok)
            Ui().Answer(c.second);
        window.cmdSearch_Click();
        // A search that goes on clears the window and then finds nobody for an empty name.
        EXPECT_EQ(window.txtHospital[0]->text().isEmpty(), c.searched);
        EXPECT_EQ(window.PatientHospNum.isEmpty(), c.searched);
        EXPECT_EQ(window.PatientIdNum.isEmpty(), c.searched);
    }
}

TEST_F(PatientSearchTest, TheRegistrationTypeDialogOpensTheWindowOfThatType)
{
    frmPatientRegType choice;
    EXPECT_EQ(choice.cmdRegType[0]->text(), QStringLiteral("New Patient || Old Patient w/ Quorix Data"));
    App().patient.FromOPDCommunication = true;
    choice.cmdRegType_Click(1);
    ASSERT_TRUE(frmRegister::Loaded());
    EXPECT_EQ(registration::Registration().strRegType, QStringLiteral("M"));
    EXPECT_FALSE(App().patient.FromOPDCommunication);
    EXPECT_TRUE(frmRegister::Instance().SearchOnEnter);  // no search ran
    QApplication::processEvents();  // the window shown, as the program's event loop shows it: nothing typed

    frmPatientRegType again;
    again.cmdRegType_Click(0);
    EXPECT_EQ(registration::Registration().strRegType, QStringLiteral("A"));
    EXPECT_FALSE(frmRegister::Instance().SearchOnEnter);  // the search ran: nobody typed, a new patient
}

TEST_F(PatientSearchTest, AManualHospitalNumberIsTakenOnlyWhenFree)
{
    struct Case {
        const char* typed;
        const char* message;
        const char* box;
    };
    const QString taken = cruz;
    const Case cases[] = {
        {"  ", "Please enter 'Old Hospital Number' and click ok for verification.", "BEFORE"},
        {"OLD-0001 ", "Hospital Number Available.", "OLD-0001 "},  // kept as typed
        {nullptr, "Hospital Number Not Available. Hospital Number already in Use!", ""},
    };
    for (const Case& c : cases) {
        frmRegister& window = Open();
        window.txtHospital[0]->setText(QStringLiteral("BEFORE"));
        const QString typed = c.typed ? QString::fromLatin1(c.typed) : taken;
        Ui().OnModal(QStringLiteral("InputBox"), [typed](QDialog& box) {
            box.findChild<QLineEdit*>(QStringLiteral("txtInput"))->setText(typed);
            box.accept();
        });
        AnswerOk();
        window.EnterManualHospitalNumber();
        EXPECT_EQ(Ui().Boxes().last().text, QString::fromLatin1(c.message));
        EXPECT_EQ(window.txtHospital[0]->text(), QString::fromLatin1(c.box));
    }
    frmRegister& window = Open();
    EXPECT_TRUE(window.IsHospitalNumberFree(QStringLiteral("NEW-1")));
    EXPECT_FALSE(window.IsHospitalNumberFree(taken));
}

}  // namespace
