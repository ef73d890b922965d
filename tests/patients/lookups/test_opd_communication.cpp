// The patients sent from the outpatient department: accepting one for registration, revoking a referral.
#include <QCoreApplication>
#include <QPushButton>
#include <QTableWidget>

#include "patients/lookups/frmOPDCommunication.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "tests/patients/PatientsFixture.h"
#include "tests/support/PickKeyForTests.h"

namespace {

class OPDCommunicationTest : public PatientsTest {
protected:
    void SetUp() override
    {
        PatientsTest::SetUp();
        ana = build::AddPatient(Db(), {.LastName = "CRUZ", .FirstName = "ANA"});
        anaClinic = build::AddOutPatientVisit(Db(), {.HospNum = ana});
        ben = build::AddPatient(Db(), {.LastName = "LOPEZ", .FirstName = "BEN"});
        benClinic = build::AddOutPatientVisit(Db(), {.HospNum = ben});
        AddReferral(ana, anaClinic, -30);
        AddReferral(ben, benClinic, -10);
        WatchTransactionsUnderBoxes();
    }

    void AddReferral(const QString& hospNum, const QString& opdIdNum, int minutes)
    {
        InsertRow(QStringLiteral("STATION..tbOPDToERReferral"), {{"HospNum", hospNum}, {"OPDIDNum", opdIdNum},
                                                                  {"ReferralDate", FixedNow().addSecs(minutes * 60)},
                                                                  {"Reason", "FOR ADMISSION"}, {"Status", ""}});
    }

    frmOPDCommunication& Opened()
    {
        frmOPDCommunication::Open();
        return frmOPDCommunication::Instance();
    }
    void Choose(frmOPDCommunication& window, const QString& hospNum)
    {
        window.flxOPDPxList->setCurrentCell(RowOf(*window.flxOPDPxList, 2, hospNum), 2);
    }
    bool Closed()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !session::FormInstance<frmOPDCommunication>::Loaded();
    }
    QString ReferralStatus(const QString& opdIdNum)
    {
        return Text(QStringLiteral("SELECT ISNULL(Status, '') FROM STATION..tbOPDToERReferral WHERE OPDIDNum = ?"), {opdIdNum});
    }

    QString ana, anaClinic, ben, benClinic;
};

TEST_F(OPDCommunicationTest, ListsTheWaitingReferralsWithTheNumbersWhereTheWindowReadsThem)
{
    frmOPDCommunication& window = Opened();
    EXPECT_EQ(Column(*window.flxOPDPxList, 2), QStringList({ana, ben}));
    EXPECT_EQ(Column(*window.flxOPDPxList, 3), QStringList({anaClinic, benClinic}));
    EXPECT_TRUE(window.flxOPDPxList->isColumnHidden(1));
    EXPECT_TRUE(window.cmdAccept->isEnabled());
}

TEST_F(OPDCommunicationTest, AcceptingHandsThePatientToRegistrationAndClosesTheList)
{
    QStringList opened;
    patients::Links().RegistrationFromOPD = [&](const QString& hospNum, const QString& opdIdNum) { opened << hospNum + u'|' + opdIdNum; };
    frmOPDCommunication& window = Opened();
    Choose(window, ben);
    window.flxOPDPxList->cellDoubleClicked(window.flxOPDPxList->currentRow(), 2);
    EXPECT_EQ(opened, QStringList{ben + u'|' + benClinic});
    const auto& patient = session::App().patient;
    EXPECT_EQ(patient.MasterSearchHospNum, ben);
    EXPECT_TRUE(patient.CurrentPatient(PickKeyForTests()).HospNum.isEmpty()) << "the referral goes to registration, not into the current patient";
    EXPECT_EQ(patient.OPDCommunicationIdNum, benClinic);
    EXPECT_TRUE(patient.FromOPDCommunication);
    EXPECT_TRUE(Closed());
}

TEST_F(OPDCommunicationTest, APatientAlreadyRegisteredIsNotHandedToRegistration)
{
    QStringList opened;
    patients::Links().RegistrationFromOPD = [&](const QString& hospNum, const QString&) { opened << hospNum; };
    build::AddErVisit(Db(), {.visit = {.HospNum = ana}});
    frmOPDCommunication& window = Opened();
    Choose(window, ana);
    Ui().Answer(ui::Button::Ok);
    window.cmdAccept->click();
    EXPECT_EQ(BoxTexts(), QStringList{"Patient is already registered."});
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(session::App().patient.FromOPDCommunication);
    EXPECT_TRUE(session::App().patient.CurrentPatient(PickKeyForTests()).HospNum.isEmpty()) << "a refused referral leaves no number behind";
    EXPECT_TRUE(Closed());
}

// One transaction, committed before the success message; nothing written without a validated user or a Yes.
TEST_F(OPDCommunicationTest, ARevokeIsValidatedConfirmedAndCommittedBeforeItsMessage)
{
    frmOPDCommunication& window = Opened();
    Choose(window, ben);
    ScriptValidation(false);
    Ui().Answer(ui::Button::Ok);
    window.cmdRevoke_Click();
    EXPECT_EQ(BoxTexts(), QStringList{"Invalid user information."});
    EXPECT_FALSE(Closed()) << "the list stays open";

    ScriptValidation(true);
    Ui().Answer(ui::Button::Yes);
    Ui().Answer(ui::Button::Ok);
    window.cmdRevoke_Click();
    EXPECT_EQ(BoxTexts().mid(1), QStringList({"Registration for this patient will be revoked. \nAre you sure you want to proceed?",
                                              "Successfully revoked."}));
    EXPECT_EQ(LevelsUnderBoxes(), QList<int>({0, 0, 0}));
    EXPECT_EQ(ReferralStatus(benClinic), "R");
    EXPECT_EQ(ReferralStatus(anaClinic), "");
    const db::Recordset transfer =
        Db().Open(QStringLiteral("SELECT HospNum, OPDIDNum, ERIDNum, Code FROM STATION..tbTransferfromOPDtoER"));
    ASSERT_EQ(transfer.RecordCount(), 1);
    EXPECT_EQ(QStringList({transfer.Text(0), transfer.Text(1), transfer.Text(2), transfer.Text(3)}),
              QStringList({ben, benClinic, QString(), QStringLiteral("2")}));
    EXPECT_TRUE(Closed());

    frmOPDCommunication& again = Opened();
    EXPECT_EQ(Column(*again.flxOPDPxList, 2), QStringList{ana});
    Choose(again, ana);
    ScriptValidation(true);
    Ui().Answer(ui::Button::No);
    again.cmdRevoke_Click();
    EXPECT_EQ(ReferralStatus(anaClinic), "");
    EXPECT_TRUE(Closed()) << "No closes the list too";
}

TEST_F(OPDCommunicationTest, AFailureInTheRevokesSecondStatementRollsBackAndSaysSo)
{
    frmOPDCommunication& window = Opened();
    Choose(window, ben);
    Db().Execute(QStringLiteral("DROP TABLE STATION..tbTransferfromOPDtoER"));  // the transfer record cannot be written
    ScriptValidation(true);
    Ui().Answer(ui::Button::Yes);
    Ui().Answer(ui::Button::Ok);
    window.cmdRevoke_Click();
    ASSERT_EQ(Ui().Boxes().size(), 2);
    EXPECT_TRUE(Ui().Boxes()[1].text.endsWith(QStringLiteral("Please notify your IT department.")));
    EXPECT_EQ(LevelsUnderBoxes(), QList<int>({0, 0}));
    EXPECT_EQ(ReferralStatus(benClinic), "") << "the referral still waits";
}

TEST_F(OPDCommunicationTest, AListThatCannotBeReadSaysSoAndLeavesNothingToAct)
{
    Db().Execute(QStringLiteral("DROP TABLE STATION..tbOPDToERReferral"));
    Ui().Answer(ui::Button::Ok);
    frmOPDCommunication& window = Opened();
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_TRUE(Ui().Boxes()[0].text.endsWith(QStringLiteral("Please notify your IT department.")));
    EXPECT_FALSE(window.cmdAccept->isEnabled());
    EXPECT_FALSE(window.cmdRevoke->isEnabled());
}

TEST_F(OPDCommunicationTest, WithNobodyWaitingThereIsNothingToAcceptOrRevoke)
{
    Db().Execute(QStringLiteral("DELETE FROM STATION..tbOPDToERReferral"));
    frmOPDCommunication& window = Opened();
    EXPECT_FALSE(window.cmdAccept->isEnabled());
    EXPECT_FALSE(window.cmdRevoke->isEnabled());
    window.cmdAccept_Click();
    window.cmdRevoke_Click();
    EXPECT_TRUE(Ui().Boxes().isEmpty());
    EXPECT_TRUE(Ui().ModalsRun().isEmpty());
}

}  // namespace
