// The blink engine colours only the alert buttons that show, through their tables, the discharge
// reminder comes every 1800th second, and the assistant announces the discharge notices.
#include <QCoreApplication>
#include <QMouseEvent>

#include "platform/devices/AgentCharacter.h"
#include "platform/ui/BackColour.h"
#include "session/alerts/BlinkColours.h"
#include "session/shared/MenuCommands.h"
#include "tests/session/alerts/AlertsFixture.h"
#include "session/settings/HospitalSettings.h"

namespace alerts_test {
namespace {

QList<QRgb> Colours(const QList<QColor>& colours)
{
    QList<QRgb> rgb;
    for (const QColor& colour : colours)
        rgb << colour.rgb();
    return rgb;
}

TEST_F(AlertsTest, TheBlinkEngineColoursTheShownButtonsThroughTheirTables)
{
    Alerts().cmdPanicLabItem->setVisible(true);
    Control().cmdOPDCom->setVisible(true);
    const QColor communicationAtStart = ui::BackColour(*Alerts().cmdCommunication);
    QList<QColor> panic, opd;
    for (int tick = 0; tick < 12; ++tick) {
        Tick(QStringLiteral("tmrButton"));
        panic << ui::BackColour(*Alerts().cmdPanicLab);
        opd << ui::BackColour(*Control().cmdOPDCom);
    }
    EXPECT_EQ(Colours(panic), Colours({QColor(255, 192, 192), QColor(255, 176, 176), QColor(255, 160, 160),
                                       QColor(255, 128, 128), QColor(255, 64, 64), QColor(255, 0, 0), QColor(255, 0, 0),
                                       QColor(255, 64, 64), QColor(255, 128, 128), QColor(255, 160, 160),
                                       QColor(255, 176, 176), QColor(255, 192, 192)}));
    // The main window hands the "OPD" button phases 0 to 11 only: three of its colours, four ticks each.
    const QColor cyan(192, 255, 255), lilac(192, 192, 255), blue(128, 128, 255);
    EXPECT_EQ(Colours(opd), Colours({cyan, cyan, cyan, cyan, lilac, lilac, lilac, lilac, blue, blue, blue, blue}));
    EXPECT_EQ(ui::BackColour(*Alerts().cmdCommunication), communicationAtStart) << "a hidden button keeps its colour";
    EXPECT_EQ(Alerts().BlinkPhase(), 0) << "a full cycle is twelve ticks";
}

TEST(BlinkColours, PhasesOutsideATableChangeNothing)
{
    EXPECT_EQ(session::DcrInstructionsColour(19), QColor(255, 241, 0));
    EXPECT_EQ(session::OPDComColour(19), QColor(192, 255, 192));
    for (int phase : {-1, 20})
        EXPECT_FALSE(session::DcrInstructionsColour(phase) || session::OPDComColour(phase)) << phase;
    EXPECT_FALSE(session::PanicColour(12));
    EXPECT_EQ(session::NextBlinkPhase(11), 0);
}

TEST_F(AlertsTest, TheLabButtonBlinksByItsOwnPhaseFromTheStart)
{
    EXPECT_TRUE(Control().Timer(QStringLiteral("tmrButton"))->isActive());
    Control().cmdLabHasResults->setVisible(true);
    QList<QColor> seen;
    for (int tick = 0; tick < 12; ++tick) {
        Tick(QStringLiteral("ctr.tmrButton"));
        seen << ui::BackColour(*Control().cmdLabHasResults);
    }
    const QColor a(255, 192, 192), b(255, 128, 128), c(192, 0, 0), d(128, 0, 0), e(64, 0, 0);
    EXPECT_EQ(Colours(seen), Colours({a, a, b, b, b, b, c, c, d, d, e, e}));
}

TEST_F(AlertsTest, TheDischargeReminderComesEvery1800thSecondWhilePatientsAreDue)
{
    AddCurrentVisit(true);
    for (int tick = 1; tick < 1800; ++tick)
        Tick(QStringLiteral("TimerDischargeNotice"));
    EXPECT_TRUE(Ui().ModalsRun().isEmpty());
    Ui().OnModal(QStringLiteral("frmDcrMessage"), [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Discharge Notice"));
    });
    Tick(QStringLiteral("TimerDischargeNotice"));
    EXPECT_EQ(Ui().ModalsRun(), QStringList{QStringLiteral("frmDcrMessage")});

    // With nobody due, nothing shows and the count restarts all the same.
    Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseDischargeNotice"));
    for (int tick = 0; tick < 1800; ++tick)
        Tick(QStringLiteral("TimerDischargeNotice"));
    EXPECT_EQ(Ui().ModalsRun().size(), 1);
    EXPECT_EQ(Alerts().DischargeCheckTicks(), 0);
}

TEST_F(AlertsTest, TheAssistantAnnouncesNoticesAndIsStoppedWhenNoneWait)
{
    WriteCharacterFile();
    ASSERT_TRUE(Window().LoadAgentCharacter());
    devices::AgentCharacter::SetVoiceEnabled(false);
    devices::AgentCharacter* merlin = Window().Agent1().Character(QStringLiteral("merlin"));
    AddDischargeNotice();

    Tick(QStringLiteral("tmrNotice"));
    EXPECT_TRUE(merlin->isVisible());
    EXPECT_EQ(merlin->BubbleText(), QStringLiteral("You have discharge notice."));
    EXPECT_TRUE(Active(QStringLiteral("tmrMerlin")));
    EXPECT_TRUE(Active(QStringLiteral("tmrNotice")));

    // The same notice still waiting is shown again, not said again; a new one is said.
    const auto afterTheBubble = [merlin] { merlin->Stop(); };
    for (const char* timer : {"tmrMerlin", "tmrNotice"}) {
        SCOPED_TRACE(timer);
        afterTheBubble();
        Tick(QLatin1String(timer));
        EXPECT_TRUE(merlin->isVisible());
        EXPECT_EQ(merlin->Animation(), QStringLiteral("announce"));
        EXPECT_EQ(merlin->BubbleText(), QString());
    }
    AddDischargeNotice();
    afterTheBubble();
    Tick(QStringLiteral("tmrNotice"));
    EXPECT_EQ(merlin->BubbleText(), QStringLiteral("You have discharge notice."));

    Db().Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbERDischargeNotice (IdNum, NoticeDate, ClearDate) "
                                "SELECT IDNUM, NoticeDate, GETDATE() FROM STATION..tbNurseDischargeNotice"));
    Tick(QStringLiteral("tmrNotice"));
    EXPECT_FALSE(merlin->isVisible());
    EXPECT_FALSE(Active(QStringLiteral("tmrMerlin")));
    EXPECT_TRUE(Active(QStringLiteral("tmrNotice")));
}

// A click on the assistant (or on its bubble) runs List Discharge Notices: the announcements stop and the
// assistant goes while the list is open, and the check that follows announces again only what still waits.
TEST_F(AlertsTest, AClickOnTheAssistantDismissesItForTheNoticeListThenChecksAgain)
{
    WriteCharacterFile();
    ASSERT_TRUE(Window().LoadAgentCharacter());
    devices::AgentCharacter::SetVoiceEnabled(false);
    devices::AgentCharacter* merlin = Window().Agent1().Character(QStringLiteral("merlin"));
    session::SiteSettings().IsShowERDischargeNotice = true;  // the hospital shows discharge notices
    AddDischargeNotice();
    const auto click = [merlin] {
        const QPointF robe(200, 230);
        QMouseEvent release(QEvent::MouseButtonRelease, robe, merlin->mapToGlobal(robe), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(merlin, &release);
    };

    // The list not built yet: its notice shows while the assistant is gone, and the notice still waits.
    Tick(QStringLiteral("tmrNotice"));
    ASSERT_TRUE(merlin->isVisible());
    bool shownUnderTheBox = true;
    Ui().WatchBoxes([&](const ui::BoxRecord&) { shownUnderTheBox = merlin->isVisible(); });
    Ui().Answer(ui::Button::Ok);
    click();
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].text, QStringLiteral("List Discharge Notices is not available yet."));
    EXPECT_FALSE(shownUnderTheBox);
    EXPECT_TRUE(merlin->isVisible()) << "the check after the list finds the notice still waiting";
    EXPECT_TRUE(Active(QStringLiteral("tmrMerlin")));

    // The list clears the notice: the assistant stays away and the checks go on.
    struct {
        bool shown = true, repeating = true, checking = true;
    } underTheList;
    session::WireCommand(QStringLiteral("mnuListDischargeNotice"), [&] {
        underTheList = {merlin->isVisible(), Active(QStringLiteral("tmrMerlin")), Active(QStringLiteral("tmrNotice"))};
        Db().Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbERDischargeNotice (IdNum, NoticeDate, ClearDate) "
                                    "SELECT IDNUM, NoticeDate, GETDATE() FROM STATION..tbNurseDischargeNotice"));
    });
    click();
    session::UnwireAll();
    EXPECT_FALSE(underTheList.shown);
    EXPECT_FALSE(underTheList.repeating);
    EXPECT_FALSE(underTheList.checking);
    EXPECT_FALSE(merlin->isVisible());
    EXPECT_FALSE(Active(QStringLiteral("tmrMerlin")));
    EXPECT_TRUE(Active(QStringLiteral("tmrNotice")));
}

}  // namespace
}  // namespace alerts_test
