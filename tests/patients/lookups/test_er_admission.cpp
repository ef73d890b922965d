// The list of ER patients for admission and the taking back of a pending request.
#include <QPushButton>
#include <QTableWidget>

#include "patients/lookups/frmListERAdmission.h"
#include "session/core/ProgramState.h"
#include "tests/patients/PatientsFixture.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

class ERAdmissionTest : public PatientsTest {
protected:
    void SetUp() override
    {
        PatientsTest::SetUp();
        pending = AddDischargedForAdmission(QStringLiteral("CRUZ"), QString());
        admitted = AddDischargedForAdmission(QStringLiteral("LOPEZ"), QStringLiteral("A"));
        AddDischargedForAdmission(QStringLiteral("ABAD"), QStringLiteral("R"));
        WatchTransactionsUnderBoxes();
    }

    // An ER visit discharged for admission, with its request to the admitting section in the state given.
    QString AddDischargedForAdmission(const QString& lastName, const QString& state)
    {
        const QString hospNum = build::AddPatient(Db(), {.LastName = lastName});
        const QString idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum, .DcrDate = FixedNow().addSecs(-300),
                                                                 .outPatient = {{"OPDStatus", "A"}}}});
        InsertRow(QStringLiteral("PATIENT_DATA..tbER_Admitting_Communication"),
                  {{"HospNum", hospNum}, {"OPDIDNum", idNum}, {"RecordStatus", state}, {"RequestDate", FixedNow().addSecs(-300)}});
        return idNum;
    }

    void Click(frmListERAdmission& window, const QString& idNum)
    {
        window.mshflexList->setCurrentCell(RowOf(*window.mshflexList, 3, idNum), 1);
        window.mshflexList_Click();
    }

    QString RequestState(const QString& idNum)
    {
        return Text(QStringLiteral("SELECT ISNULL(RecordStatus, '') FROM PATIENT_DATA..tbER_Admitting_Communication WHERE OPDIDNum = ?"),
                    {idNum});
    }
    bool Discharged(const QString& idNum)
    {
        return Number(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient O JOIN PATIENT_DATA..tbERMaster E "
                                     "ON E.IDNum = O.IDNum WHERE O.IDNum = ? AND O.DcrDate IS NOT NULL AND E.DcrDate IS NOT NULL"),
                      {idNum}) == 1;
    }
    int ProfileEvents(const QString& idNum)
    {
        return Number(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERRecordUpdate WHERE IDNum = ? AND Remarks = 'Revoke for admission'"),
                      {idNum});
    }

    QString pending, admitted;
};

TEST_F(ERAdmissionTest, ListsPendingAndAdmittedRequestsAndRevokeFollowsTheClickedRow)
{
    frmListERAdmission window;
    window.LoadList();
    EXPECT_EQ(Column(*window.mshflexList, 3).size(), 2) << "a closed request is not listed";
    EXPECT_FALSE(window.cmdOption[0]->isEnabled());
    Click(window, pending);
    EXPECT_EQ(modGlobals::CellText(*window.mshflexList, window.mshflexList->currentRow(), 12), "Pending");
    EXPECT_TRUE(window.cmdOption[0]->isEnabled());
    Click(window, admitted);
    EXPECT_FALSE(window.cmdOption[0]->isEnabled());
}

TEST_F(ERAdmissionTest, AnEmptyListIsOneDisabledRow)
{
    Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbER_Admitting_Communication"));
    frmListERAdmission window;
    window.LoadList();
    EXPECT_EQ(window.mshflexList->rowCount(), 1);
    EXPECT_FALSE(window.mshflexList->isEnabled());
    EXPECT_FALSE(window.cmdOption[0]->isEnabled());
}

// Both statements in one transaction, committed before the success message.
TEST_F(ERAdmissionTest, ARevokeCommitsBothStatementsBeforeItsMessage)
{
    frmListERAdmission window;
    window.LoadList();
    Click(window, pending);
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    window.cmdOption_Click(0);
    EXPECT_EQ(BoxTexts(), QStringList({"Are you sure you want to revoke this ER Admission record?",
                                       "Admission request successfully revoked."}));
    EXPECT_EQ(LevelsUnderBoxes(), QList<int>({0, 0})) << "no transaction waits under a message box";
    EXPECT_FALSE(Discharged(pending));
    EXPECT_EQ(RequestState(pending), "R");
    EXPECT_EQ(ProfileEvents(pending), 1);
    EXPECT_EQ(Text(QStringLiteral("SELECT UserID FROM PATIENT_DATA..tbERRecordUpdate WHERE IDNum = ?"), {pending}), TestUser());
    EXPECT_EQ(Text(QStringLiteral("SELECT TransDate FROM PATIENT_DATA..tbERRecordUpdate WHERE IDNum = ?"), {pending}),
              "2026-12-14 09:30:00") << "the server's time";
    EXPECT_EQ(Column(*window.mshflexList, 3).size(), 1) << "the list is loaded again";
}

// A hospital's server may lack the visits' status column: the revoke still takes back the discharge and the
// request. (The list itself needs the doctors' names, which such a server may lack too, so the revoke is
// called as the window calls it.)
TEST_F(ERAdmissionTest, WithoutTheAssumedNamesARevokeTakesBackTheDischargeAndTheRequest)
{
    const QString hospNum = Text(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {pending});
    build::StripAssumedNames(Db());
    Db().Call(QStringLiteral("PATIENT_DATA..sp_ER_RevokeDischarge"), {hospNum, pending, TestUser()});
    EXPECT_FALSE(Discharged(pending));
    EXPECT_EQ(RequestState(pending), "R");
    EXPECT_TRUE(Discharged(admitted)) << "another visit's discharge stays";
}

TEST_F(ERAdmissionTest, AFailureInTheSecondStatementRollsBackTheFirstAndSaysSo)
{
    frmListERAdmission window;
    window.LoadList();
    Click(window, pending);
    Db().Execute(QStringLiteral("DROP TABLE PATIENT_DATA..tbERRecordUpdate"));  // the profile event cannot be written
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    window.cmdOption_Click(0);
    ASSERT_EQ(Ui().Boxes().size(), 2);
    EXPECT_TRUE(Ui().Boxes()[1].text.endsWith(QStringLiteral("Please notify your IT department.")));
    EXPECT_EQ(LevelsUnderBoxes(), QList<int>({0, 0}));
    EXPECT_EQ(Db().TransactionLevel(), 0);
    EXPECT_TRUE(Discharged(pending)) << "the revoked discharge is rolled back";
    EXPECT_EQ(RequestState(pending), "");
}

TEST_F(ERAdmissionTest, ARequestAdmittedMeanwhileOrAnUnvalidatedUserWritesNothing)
{
    frmListERAdmission window;
    window.LoadList();
    Click(window, pending);
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbER_Admitting_Communication SET RecordStatus = 'A' WHERE OPDIDNum = ?"), {pending});
    Ui().Answer(ui::Button::Ok);
    window.cmdOption_Click(0);
    EXPECT_EQ(BoxTexts(), QStringList{"Can't revoke this record. Patient is already been admitted."});
    EXPECT_TRUE(Discharged(pending));

    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbER_Admitting_Communication SET RecordStatus = '' WHERE OPDIDNum = ?"), {pending});
    window.LoadList();
    Click(window, pending);
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(false);
    window.cmdOption_Click(0);
    EXPECT_TRUE(Discharged(pending));
    EXPECT_EQ(ProfileEvents(pending), 0);

    Ui().Answer(ui::Button::No);
    window.cmdOption_Click(0);
    EXPECT_TRUE(Discharged(pending));
    EXPECT_EQ(RequestState(pending), "");
}

// A reload replaces the rows under the last click: Revoke waits for a new pick. A request that changed
// since the list was read is never passed over in silence.
TEST_F(ERAdmissionTest, AfterEachReloadRevokeWaitsForAPickAndARequestChangedMeanwhileIsNamed)
{
    const struct {
        const char* what;
        const char* change;  // run on the pending request after the click
        const char* told;
    } cases[] = {
        {"admitted meanwhile", "UPDATE PATIENT_DATA..tbER_Admitting_Communication SET RecordStatus = 'A' WHERE OPDIDNum = ?",
         "Can't revoke this record. Patient is already been admitted."},
        {"closed meanwhile", "UPDATE PATIENT_DATA..tbER_Admitting_Communication SET RecordStatus = 'S' WHERE OPDIDNum = ?",
         "This admission request was closed meanwhile. Nothing was revoked."},
        {"removed meanwhile", "DELETE FROM PATIENT_DATA..tbER_Admitting_Communication WHERE OPDIDNum = ?",
         "This admission request no longer exists. Nothing was revoked."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString idNum = AddDischargedForAdmission(QStringLiteral("DIAZ"), QString());
        frmListERAdmission window;
        window.LoadList();
        Click(window, idNum);
        ASSERT_TRUE(window.cmdOption[0]->isEnabled());
        Db().Execute(QLatin1String(c.change), {idNum});
        Ui().Answer(ui::Button::Ok);
        window.cmdOption[0]->click();
        EXPECT_EQ(BoxTexts().last(), QLatin1String(c.told));
        EXPECT_TRUE(Discharged(idNum));
        EXPECT_FALSE(window.cmdOption[0]->isEnabled()) << "the reloaded list has no row picked";
        EXPECT_EQ(window.mshflexList->currentRow(), -1);

        // Even reached without the button, a Revoke with no row picked says so and writes nothing.
        Ui().Answer(ui::Button::Ok);
        window.cmdOption_Click(0);
        EXPECT_EQ(BoxTexts().last(), QStringLiteral("Please select a pending request to revoke."));
        EXPECT_EQ(ProfileEvents(idNum), 0);
    }
}

}  // namespace
