// Revoking an open registration: committed before the user hears of it, rolled back whole on a failure,
// the outpatient referral put back only for a patient the outpatient department sent, and an invalid user
// leaving the registration and its window as they were.
#include <QDialog>

#include "registration/window/RegistrationCommands.h"
#include "registration/RegistrationGlobals.h"
#include "tests/registration/EditFixture.h"
#include "tests/support/Builders.h"
#include "tests/support/PickKeyForTests.h"

namespace {

class RevokeTest : public EditRegistrationTest {
protected:
    void SetUp() override
    {
        EditRegistrationTest::SetUp();
        AddOpenVisit();
        Ui().WatchBoxes([this](const ui::BoxRecord&) { levelsUnderBoxes << Db().TransactionLevel(); });
    }
    // The clerk chooses Revoke, signs in (or not) and answers the confirmation.
    frmRegister* Revoke(bool signIn, ui::Button confirm = ui::Button::Yes)
    {
        ScriptValidation(signIn);
        if (signIn)
            Ui().Answer(confirm);
        AnswerOk();  // the outcome
        return Handle(hospNum, idNum, QStringLiteral("cmdRevoke"));
    }
    QString Status() { return Text(QStringLiteral("SELECT RecordStatus FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {idNum}); }
    int RevokedLogRows()
    {
        return Db().Open(QStringLiteral("SELECT COUNT(1) FROM STATION..tbStationLogs WHERE IDNum = ? AND Remarks = 'REVOKED REGISTRATION'"),
                         {idNum})
            .Int(0);
    }
    // A referral of the outpatient department that this visit was registered from.
    void SentFromOPD()
    {
        build::InsertRow(Db(), "STATION..tbOPDToERReferral",
                         {{"HospNum", hospNum}, {"OPDIDNum", "OPD-1"}, {"Status", "A"}, {"ERIDNum", idNum}});
    }
    QList<int> levelsUnderBoxes;
};

TEST_F(RevokeTest, CommitsThenSaysSoAndClosesTheWindow)
{
    EXPECT_EQ(Revoke(true), nullptr);

    EXPECT_EQ(Status(), QStringLiteral("R"));
    EXPECT_EQ(RevokedLogRows(), 1);
    EXPECT_EQ(Text(QStringLiteral("SELECT UserID FROM STATION..tbStationLogs WHERE Remarks = 'REVOKED REGISTRATION'")), TestUser());
    EXPECT_EQ(BoxTexts(), (QStringList{"Registration for this patient will be revoked. \r\nAre you sure you want to proceed?",
                                       "Patient's registration successfully revoked."}));
    EXPECT_EQ(levelsUnderBoxes, (QList<int>{0, 0}));
}

TEST_F(RevokeTest, AFailureRollsEverythingBackAndSaysSo)
{
    SetSwitch(QStringLiteral("EnableOPDCommunicationBtn"), QStringLiteral("1"));
    SentFromOPD();
    // The transfer record cannot be written: the revocation and its log row go back with it.
    Db().Execute(QStringLiteral("DROP TABLE STATION..tbTransferfromOPDtoER"));
    EXPECT_EQ(Revoke(true), nullptr);

    EXPECT_EQ(Status(), QString());
    EXPECT_EQ(RevokedLogRows(), 0);
    EXPECT_EQ(Text(QStringLiteral("SELECT Status FROM STATION..tbOPDToERReferral")), QStringLiteral("A"));
    ASSERT_EQ(Ui().Boxes().size(), 2);
    EXPECT_TRUE(Ui().Boxes().last().text.startsWith(QStringLiteral("Error While Revoking Patient's Records. : ")));
    EXPECT_FALSE(BoxTexts().contains(QStringLiteral("Patient's registration successfully revoked.")));
    EXPECT_EQ(levelsUnderBoxes, (QList<int>{0, 0}));
}

TEST_F(RevokeTest, TheOPDReferralIsPutBackOnlyForAPatientTheOPDSent)
{
    SetSwitch(QStringLiteral("EnableOPDCommunicationBtn"), QStringLiteral("1"));
    Revoke(true);
    EXPECT_EQ(Status(), QStringLiteral("R"));
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbTransferfromOPDtoER")), 0);

    idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    SentFromOPD();
    Revoke(true);
    EXPECT_EQ(Status(), QStringLiteral("R"));
    EXPECT_EQ(Text(QStringLiteral("SELECT Status FROM STATION..tbOPDToERReferral")), QString());
    EXPECT_EQ(Text(QStringLiteral("SELECT Code FROM STATION..tbTransferfromOPDtoER WHERE ERIDNum = ?"), {idNum}), QStringLiteral("1"));
}

TEST_F(RevokeTest, AnInvalidUserLeavesTheRegistrationAndShowsTheWindowAgain)
{
    ScriptValidation(false);
    AnswerOk();
    frmRegister& opened = Open();
    opened.PatientHospNum = hospNum;
    opened.PatientIdNum = idNum;
    Choose(QStringLiteral("cmdRevoke"));
    Choose(QStringLiteral("cmdCancel"));
    opened.Check_OPDExist();
    ASSERT_TRUE(frmRegister::Loaded());
    frmRegister* window = &frmRegister::Instance();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(BoxTexts(), QStringList{"Invalid user information."});
    EXPECT_EQ(Ui().Boxes()[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(Status(), QString());
    EXPECT_EQ(RevokedLogRows(), 0);
}

// A Revoke given up at the access code gives the window back as it was before Revoke: the choice is asked
// again, and Exit there leaves the window open and empty, the visit not loaded for editing, whether the
// window is the modeless one the toolbar opens or the modal one of the main menu (which hiding would end).
TEST_F(RevokeTest, ARevokeGivenUpAtTheAccessCodeAsksTheChoiceAgain)
{
    AddRegistrationCatalogues();
    session::SetUpCodeSearch();
    registration::WireRegistrationCommands();
    const struct Case {
        const char* what;
        bool modal;
    } cases[] = {{"the modeless window", false}, {"the main menu's modal window", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype choicesBefore = Ui().ModalsRun().count(QStringLiteral("frmMessage"));
        const qsizetype boxesBefore = BoxTexts().size();
        bool visible = false;
        QString visit = QStringLiteral("not searched");
        const auto search = [&](frmRegister& window) {
            window.txtName[0]->setText(QStringLiteral("SANTOS"));
            window.txtName[1]->setText(QStringLiteral("JUAN"));
            Choose(QStringLiteral("cmdRevoke"));
            ScriptValidation(false);
            AnswerOk();
            Choose(QStringLiteral("cmdCancel"));
            window.cmdSearch_Click();
            visible = frmRegister::Loaded() && window.isVisible();
            visit = window.txtHospital[2]->text();
        };
        if (c.modal) {
            Ui().OnModal(QStringLiteral("frmRegister"), [&](QDialog& dialog) {
                dialog.show();  // as its run shows it
                search(static_cast<frmRegister&>(dialog));
            });
            registration::mnuRegister_Click();
        } else {
            search(Open());
        }
        EXPECT_EQ(Ui().PendingAnswers(), 0);
        EXPECT_TRUE(Ui().PendingModals().isEmpty());
        EXPECT_EQ(BoxTexts().mid(boxesBefore), QStringList{"Invalid user information."});
        EXPECT_EQ(Ui().ModalsRun().count(QStringLiteral("frmMessage")) - choicesBefore, 2);
        EXPECT_TRUE(visible);
        EXPECT_EQ(visit, QString());
        EXPECT_EQ(Status(), QString());
        frmRegister::Unload();
    }
}

// A revocation given up at the sign-in revoked nothing: the choice asked again, Edit gives the window
// holding the open registration as Edit loads it, and a save of it updates that visit. No second visit
// takes its ER number.
TEST_F(RevokeTest, AnInvalidUserGivesTheOpenRegistrationBackAndItsSaveKeepsTheOneERNumber)
{
    AddRegistrationCatalogues();
    session::SetUpCodeSearch();
    const QString erNum = Text(QStringLiteral("SELECT ERNum FROM PATIENT_DATA..tbERMaster WHERE IDNum = ?"), {idNum});
    frmRegister& window = Open();
    window.txtName[0]->setText(QStringLiteral("SANTOS"));
    window.txtName[1]->setText(QStringLiteral("JUAN"));
    Choose(QStringLiteral("cmdRevoke"));
    ScriptValidation(false);
    AnswerOk();
    Choose(QStringLiteral("cmdEdit"));
    window.cmdSearch_Click();
    ASSERT_EQ(BoxTexts(), QStringList{"Invalid user information."});
    ASSERT_TRUE(frmRegister::Loaded());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(QStringList({window.txtHospital[0]->text(), window.txtHospital[2]->text(), window.txtHospital[3]->text(),
                           window.txtName[2]->text()}),
              QStringList({hospNum, idNum, erNum, QStringLiteral("REYES")}));

    // The clerk completes the window with another birth date and saves.
    FillComplete(window);
    window.txtName[0]->setText(QStringLiteral("SANTOS"));
    window.txtName[1]->setText(QStringLiteral("JUAN"));
    const int persons = CountRows(QStringLiteral("PATIENT_DATA..tbMaster"));
    ScriptValidation(true);
    AnswerOk();
    Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.close(); });
    window.cmdSave_Click();
    EXPECT_EQ(Ui().Boxes().back().title, QStringLiteral("Saved Successfully")) << Ui().Boxes().back().text.toStdString();
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT COUNT(1) FROM PATIENT_DATA..tbERMaster WHERE ERNum = ?"), {erNum}).Int(0), 1);
    EXPECT_EQ(CountRows(QStringLiteral("PATIENT_DATA..tbOutPatient")), 1);
    EXPECT_EQ(CountRows(QStringLiteral("PATIENT_DATA..tbMaster")), persons);
    EXPECT_EQ(Status(), QString());
}

TEST_F(RevokeTest, AnsweringNoKeepsTheRegistrationAndClosesTheWindow)
{
    ScriptValidation(true);
    Ui().Answer(ui::Button::No);
    EXPECT_EQ(Handle(hospNum, idNum, QStringLiteral("cmdRevoke")), nullptr);
    EXPECT_EQ(Status(), QString());
    EXPECT_EQ(RevokedLogRows(), 0);
}

TEST_F(RevokeTest, ExitFromTheEditCommandClosesTheWindowAndEndsEditMode)
{
    registration::WireRegistrationCommands();
    App().patient.CurrentPatient(PickKeyForTests()).HospNum = hospNum;
    App().patient.CurrentPatient(PickKeyForTests()).IdNum = idNum;
    Choose(QStringLiteral("cmdCancel"));
    registration::mnuEdit_Click();
    EXPECT_FALSE(frmRegister::Loaded());
    EXPECT_EQ(Status(), QString());
    // The edit mode ended with that window: the next registration is a plain one.
    ASSERT_NE(registration::OpenRegistration(QString(), false), nullptr);
    EXPECT_FALSE(frmRegister::Instance().EditRegistrationMode);
}

}  // namespace

namespace {

// While the clerk signs in and confirms, another workstation posts a charge: the revocation's transaction
// finds it, says why it refuses, and revokes and logs nothing.
TEST_F(RevokeTest, AChargePostedWhileTheClerkConfirmsStopsTheRevocation)
{
    Ui().WatchBoxes([this](const ui::BoxRecord& box) {
        if (box.text.startsWith(QStringLiteral("Registration for this patient will be revoked.")))
            OpenSecondWorkstation()->Execute(QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, "
                                                            "ItemID, Quantity, Amount) VALUES (?, 'C1T', 'ER', '5914', 1, 500)"),
                                             {idNum});
    });
    EXPECT_EQ(Revoke(true), nullptr);
    EXPECT_EQ(Status(), QString());
    EXPECT_EQ(RevokedLogRows(), 0);
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("Unable to revoke registration. ER charges were already posted."));
    EXPECT_FALSE(BoxTexts().contains(QStringLiteral("Patient's registration successfully revoked.")));
}

}  // namespace
