// The walk-in window from the main menu and its list of the last day's walk-ins: the opening, the
// reprint of any line, and the revocation of a line the cashier has not processed.
#include <QTreeWidget>

#include "session/core/ProgramState.h"
#include "tests/assessment/WalkInFixture.h"
#include "tests/support/PickKeyForTests.h"

namespace walkin_list_test {

class WalkInList : public WalkInTest {
protected:
    void Select(int row)
    {
        Form().mshflexList->setCurrentIndex(List().index(row, assessment::list::Key));
        Form().mshflexList_Click();
    }
    QString StatusOf(const QString& key)
    {
        return Db().Open("SELECT ISNULL(RecordStatus, '') + '|' + ISNULL(RevokeBy, '') FROM BILLING..tbCashAssessment WHERE LineID = ?",
                         {key})
            .Text(0);
    }
};

// Without the right the window stays shut; with it the window lists the departments the ER charges and
// no walk-in yet.
TEST_F(WalkInList, TheMenuOpensTheWindowForUsersWithTheRight)
{
    Ui().Answer(ui::Button::Ok);
    assessment::mnuAssess_Click();
    EXPECT_EQ(Ui().Boxes().last().text, "Sorry, you don't have access right for Assessment Entry.");
    EXPECT_FALSE(assessment::frmAssessmentEntry::Loaded());

    Open();
    EXPECT_EQ(Form().windowTitle(), "CASH ASSESSMENT ENTRY");
    EXPECT_EQ(Form().lblDeptCode->text(), "ER");
    EXPECT_EQ(Form().lvwDepartments->topLevelItemCount(), departments_.size());
    EXPECT_TRUE(Form().isMaximized());
    EXPECT_TRUE(Form().txtMessage->isVisibleTo(&Form()));
    EXPECT_FALSE(Form().mshflexList->isEnabled());
    EXPECT_FALSE(Form().cmdOption[0]->isEnabled());
    EXPECT_FALSE(Form().cmdOption[1]->isEnabled());
}

// Only the walk-ins of the last day are listed; any of them reprints with its own name and no visit's
// account, at the server's time read for the reprint.
TEST_F(WalkInList, ReprintOfAnyLine)
{
    AddWalkIn("C900T", "REYES, ANA", "SPLINT APPLICATION", FixedNow().addDays(-2));
    AddWalkIn("C901T", "AQUINO, LIZA", "NEBULIZATION", FixedNow().addSecs(-3600), "R");
    session::App().patient.CurrentPatient(PickKeyForTests()).IdNum = idNum;
    session::App().patient.CurrentPatient(PickKeyForTests()).StationDescription = QStringLiteral("EMERGENCY ROOM");
    session::App().session.ServerNow = FixedNow().addDays(-5);
    Open();
    session::App().patient.CurrentPatient(PickKeyForTests()).StationDescription = QStringLiteral("WARD 3 STATION");  // another chart loaded since
    ASSERT_EQ(List().PostedRows(), 1);
    EXPECT_EQ(ListCell(0, assessment::list::Status), "REVOKED");
    Select(0);
    SetClock(FixedNow().addSecs(60));
    Form().cmdOption_Click(0);
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& slip = Reports().Openings()[0];
    EXPECT_EQ(slip.caption, "Reprint Assessment Slip");
    const QVariantList values{"C901T", "12/14/2026", "AQUINO, LIZA", "CASH", "CASH", "ER/OPD", "09:31:00 AM", "", "EMERGENCY ROOM"};
    EXPECT_EQ(slip.values, values);
    EXPECT_EQ(Db().Open("SELECT COUNT(*) FROM PATIENT_DATA..tbERAssessPrint WHERE AssessNum = 'C901T'").Int(0), 1);
}

// A line revoked, given or paid is refused as the list shows it; an open one
// is revoked by the user who signs, with the list reloaded and Revoke disabled.
TEST_F(WalkInList, RevocationOfOpenLinesOnly)
{
    const QDateTime recent = FixedNow().addSecs(-600);
    const QString open = AddWalkIn("C910T", "DELA PAZ, MARIO", "SUTURING, SIMPLE", recent);
    AddWalkIn("C911T", "REYES, ANA", "NEBULIZATION", recent, "R");
    AddWalkIn("C912T", "AQUINO, LIZA", "WOUND DRESSING", recent, "G");
    AddWalkIn("C913T", "SANTOS, RIA", "SPLINT", recent, "", "OR-77");
    Open();
    ASSERT_EQ(List().PostedRows(), 4);
    const QString revoked = "Can't revoke this assessment. It is already been REVOKED.";
    const QString processed = "Can't revoke this assessment. It is already been PROCESSED BY the CASHIER.";
    const struct {
        int row;
        QString refusal;
    } refused[] = {{1, revoked}, {2, processed}, {3, processed}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.row);
        Select(c.row);
        Ui().Answer(ui::Button::Ok);
        Form().mshflexList_DblClick();
        EXPECT_EQ(Ui().Boxes().last().text, c.refusal);
        EXPECT_TRUE(Ui().PendingModals().isEmpty());
    }

    // Signing given up: nothing revoked.
    Select(0);
    ScriptValidation(false);
    Form().cmdOption_Click(1);
    EXPECT_EQ(StatusOf(open), "|");

    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    Press(*Form().mshflexList, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Ui().Boxes().last().text, "Assessment was successfully revoked.");
    EXPECT_EQ(StatusOf(open), "R|" + TestUser());
    EXPECT_EQ(ListCell(0, assessment::list::Status), "REVOKED");
    EXPECT_FALSE(Form().cmdOption[1]->isEnabled());
}

// A line paid at the cashier after the list was read is refused when it is revoked, and the list shows it
// paid.
TEST_F(WalkInList, ALinePaidMeanwhileIsNotRevoked)
{
    const QString key = AddWalkIn("C920T", "DELA PAZ, MARIO", "SUTURING, SIMPLE", FixedNow().addSecs(-600));
    Open();
    Db().Execute("UPDATE BILLING..tbCashAssessment SET ORNumber = 'OR-5' WHERE LineID = ?", {key});
    Select(0);
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    Form().cmdOption_Click(1);
    EXPECT_EQ(Ui().Boxes().last().text, "Can't revoke this assessment. It is already been PROCESSED BY the CASHIER.");
    EXPECT_EQ(StatusOf(key), "|");
    EXPECT_EQ(ListCell(0, assessment::list::Status), "OR-5");
}

}  // namespace walkin_list_test
