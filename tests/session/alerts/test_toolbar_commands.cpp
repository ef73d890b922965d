// The toolbar's commands test their rights before they open anything, and the small shared pieces of
// the toolbar: the charge-slip counter and the unsent-requests question.
#include <QMenu>

#include "session/alerts/AlertValues.h"
#include "session/mainwindow/ShowCurrentChargeSlip.h"
#include "session/alerts/frmMessageAlert.h"
#include "session/core/ProgramState.h"
#include "tests/session/alerts/AlertsFixture.h"
#include "tests/support/PickKeyForTests.h"

namespace alerts_test {
namespace {

// The windows the commands open belong to other subsystems: stand-ins note what was opened.
class ToolbarTest : public AlertsTest {
protected:
    void SetUp() override
    {
        AlertsTest::SetUp();
        for (const char* name : {"Toolbar1.Result", "mnuEdit", "Toolbar1.Register.Register"})
            session::WireCommand(QString::fromLatin1(name), [this, name] { opened_ << QString::fromLatin1(name); });
    }
    QStringList opened_;
};

TEST_F(ToolbarTest, CommandsTestTheirRightsBeforeOpening)
{
    const QString noRegistration = QStringLiteral("Sorry, you don't have access right for ER Registration.");
    const QString noResultEntry = QStringLiteral("Sorry, you don't have access right for ER Result Entry.");
    const struct {
        const char* control;
        const char* rights;
        const char* idNum;
        const char* opens;    // "" nothing
        QString box;          // the one box shown, "" none
    } cases[] = {
        {"Toolbar1.Result", "|1", "2600001B", "", noResultEntry},
        {"Toolbar1.Result", "|15", "", "", QStringLiteral("Please select patient to update record.")},
        {"Toolbar1.Result", "|15", "2600001B", "Toolbar1.Result", {}},
        {"Toolbar1.Register.Edit", "|15", "2600001B", "", noRegistration},
        {"Toolbar1.Register.Edit", "|14", "2600001B", "mnuEdit", {}},
        {"Toolbar1.Register.NewPatient", "|15", "", "", noRegistration},
        {"Toolbar1.Register.NewPatient", "|14", "", "mnuEdit", {}},
        // Registration's own command tests right "14" and opens its window modally.
        {"Toolbar1.Register.Register", "|1", "", "Toolbar1.Register.Register", {}},
        {"Toolbar1.Com", "|14|15", "2600001B", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " with " + c.rights);
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseUserRights"));
        GrantRights(TestUser(), QString::fromLatin1(c.rights));
        session::App().patient.CurrentPatient(PickKeyForTests()).IdNum = QString::fromLatin1(c.idNum);
        opened_.clear();
        const qsizetype boxes = Ui().Boxes().size();
        if (!c.box.isEmpty())
            Ui().Answer(ui::Button::Ok);
        Window().Click(QString::fromLatin1(c.control));
        EXPECT_EQ(opened_, *c.opens ? QStringList{QString::fromLatin1(c.opens)} : QStringList());
        ASSERT_EQ(Ui().Boxes().size(), boxes + (c.box.isEmpty() ? 0 : 1));
        if (!c.box.isEmpty()) {
            EXPECT_EQ(Ui().Boxes().last().text, c.box);
            EXPECT_EQ(Ui().Boxes().last().title, QStringLiteral("Notification"));
        }
    }
}

// Result Entry checks the returns of the visit it opens on, not of whichever chart was opened last.
TEST_F(ToolbarTest, ResultEntryStopsWhileReturnsOfThePickedVisitArePending)
{
    GrantRights(TestUser(), QStringLiteral("|15"));
    SetSwitch(QStringLiteral("NurseDcrOrderPendingReturn"), QStringLiteral("1"));
    InsertRow(QStringLiteral("INVENTORY..TBPHARMACOMMUNICATION"), {{"IDNum", "2600001B"}, {"RecordStatus", ""}});
    session::App().patient.ChartPatient(PickKeyForTests()).IdNum = QStringLiteral("2600001B");
    struct Case {
        const char* picked;
        bool stopped;
    };
    for (const Case& c : {Case{"2600002B", false}, Case{"2600001B", true}}) {
        SCOPED_TRACE(c.picked);
        opened_.clear();
        const qsizetype boxes = Ui().Boxes().size();
        session::App().patient.CurrentPatient(PickKeyForTests()).IdNum = QLatin1String(c.picked);
        if (c.stopped)
            Ui().Answer(ui::Button::Ok);
        Window().Click(QStringLiteral("Toolbar1.Result"));
        EXPECT_EQ(opened_.isEmpty(), c.stopped);
        ASSERT_EQ(Ui().Boxes().size(), boxes + (c.stopped ? 1 : 0));
        if (c.stopped) {
            EXPECT_TRUE(Ui().Boxes().last().text.startsWith(QStringLiteral("You can't send discharge order at this time.")));
        }
    }
}

TEST_F(ToolbarTest, ExitAsksFirstAndBothExitsAskTheSame)
{
    Ui().Answer(ui::Button::No);
    Ui().Answer(ui::Button::No);
    Window().Click(QStringLiteral("Toolbar1.Exit"));
    Window().Click(QStringLiteral("Toolbar1.Exit.Exit"));
    ASSERT_EQ(Ui().Boxes().size(), 2);
    for (const ui::BoxRecord& box : Ui().Boxes()) {
        EXPECT_EQ(box.text, QStringLiteral("Do wish to Exit?"));
        EXPECT_EQ(box.title, QStringLiteral("Message"));
        EXPECT_EQ(box.icon, ui::Icon::Critical);
        EXPECT_EQ(box.buttons, ui::Buttons::YesNo);
    }
    EXPECT_TRUE(Window().Timer(QStringLiteral("tmrButton")) != nullptr) << "No keeps the program running";
}

TEST_F(ToolbarTest, TheRegisterAndExitButtonsCarryTheirDropDownItems)
{
    const QMenu* registerMenu = Window().ToolButton(QStringLiteral("Register"))->menu();
    ASSERT_TRUE(registerMenu);
    QStringList captions;
    for (const QAction* item : registerMenu->actions())
        captions << item->text();
    EXPECT_EQ(captions, QStringList({"New Registration", "Edit Patient", "Manual Patient Master Record Creation"}));
    EXPECT_EQ(Window().ToolButton(QStringLiteral("Register"))->toolTip(), QStringLiteral("Register Patient"));
    EXPECT_EQ(Window().ToolButton(QStringLiteral("Exit"))->menu()->actions().size(), 1);
}

// The slip counter is shown under its own caption: the census count beside it keeps its number.
TEST_F(AlertsTest, TheCurrentChargeSlipShowsBesideTheCensusNotInIt)
{
    AddCurrentVisit();
    Window().SetToolbarControl(QStringLiteral("lblCS_Visibility"), true);
    Tick(QStringLiteral("tmrTotalCurrent"));
    InsertRow(QStringLiteral("PATIENT_DATA..tbERChargeSlip"), {{"ChargeSlip", 10245}});

    session::ShowCurrentChargeSlip();

    EXPECT_EQ(Control().lblCS[1]->text(), QStringLiteral("1"));
    EXPECT_EQ(session::Alerts().ToolbarCensusText, QStringLiteral("1"));
    EXPECT_EQ(Control().lblChargeSlip[1]->text(), QStringLiteral("10245"));
    EXPECT_FALSE(Control().lblChargeSlip[0]->isHidden());
    EXPECT_EQ(Control().lblChargeSlip[0]->text(), QStringLiteral("Current Charge Slip:"));
}

TEST_F(AlertsTest, AChargeSlipErrorReachesTheCaller)
{
    Db().Execute(QStringLiteral("DROP TABLE PATIENT_DATA..tbERChargeSlip"));
    EXPECT_ANY_THROW(session::ShowCurrentChargeSlip());
}

// "YES" and "NO" answer; closing the window any other way answers "not now", whatever came before.
TEST_F(AlertsTest, TheUnsentRequestsQuestionAnswersNotNowWhenClosed)
{
    const struct {
        const char* how;
        bool answer;
    } cases[] = {{"yes", true}, {"no", false}, {"close box", false}, {"escape", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        session::Alerts().SendUnsentRequests = !c.answer;
        session::frmMessageAlert window;
        window.show();
        const QString how = QString::fromLatin1(c.how);
        if (how == QLatin1String("yes"))
            window.cmdOption[0]->click();
        else if (how == QLatin1String("no"))
            window.cmdOption[1]->click();
        else if (how == QLatin1String("close box"))
            window.close();
        else
            window.reject();
        EXPECT_EQ(session::Alerts().SendUnsentRequests, c.answer);
        EXPECT_FALSE(window.isVisible());
    }
}

}  // namespace
}  // namespace alerts_test
