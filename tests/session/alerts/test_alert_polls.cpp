// Each alert poll shows its control while the server has rows for it and hides it at the first poll
// that finds none; the frame they share skips a tick inside an open transaction and reports a failure once.
#include <functional>

#include "session/alerts/AlertValues.h"
#include "session/alerts/AlertTimers.h"
#include "tests/session/alerts/AlertsFixture.h"

namespace alerts_test {
namespace {

struct PollCase {
    const char* name;
    const char* timer;
    std::function<void(AlertsTest&)> addRows;
    const char* clearRows;  // the statement that takes them away again
    std::function<bool(session::mdiERMenu&)> shown;
};

class AlertPollTest : public AlertsTest {
public:
    using AlertsTest::AddCurrentVisit;
    using AlertsTest::AddDischargeNotice;
    using AlertsTest::InsertRow;
    using AlertsTest::Db;
};

const PollCase kPolls[] = {
    {"panic values", "tmrLBAbnormal",
     [](AlertsTest& t) {
         static_cast<AlertPollTest&>(t).InsertRow(QStringLiteral("LABORATORY..tbLabPanicValue"),
                                                  {{"RequestNum", "LB-1"}, {"IDNum", "2600001B"}, {"LabExamID", "L014"},
                                                   {"Result", "6.8"}, {"Flag", "P"}});
     },
     "UPDATE LABORATORY..tbLabPanicValue SET AcknowledgedDate = GETDATE()",
     [](session::mdiERMenu& w) { return w.Alerts().cmdPanicLabItem->isVisible() && w.PanicTextItem()->isVisible(); }},
    {"verified results", "tmrComm",
     [](AlertsTest& t) {
         static_cast<AlertPollTest&>(t).InsertRow(QStringLiteral("STATION..tbNurseResultsAutoPrint"),
                                                  {{"RequestNum", "XR-1"}, {"IDNum", "2600001B"}, {"StationID", "ER"}});
     },
     "UPDATE STATION..tbNurseResultsAutoPrint SET PrintedDate = GETDATE()",
     [](session::mdiERMenu& w) { return w.Alerts().cmdCommunicationItem->isVisible(); }},
    {"discharge instructions", "tmrDCRInstructions",
     [](AlertsTest& t) { static_cast<AlertPollTest&>(t).AddCurrentVisit(true); },
     "UPDATE STATION..tbNurseDischargeNotice SET RECORDSTATUS = 'R'",
     [](session::mdiERMenu& w) { return !w.ToolbarControl()->cmdDcrInstructions->isHidden(); }},
    {"laboratory results to release", "ctr.tmrLabResults",
     [](AlertsTest& t) {
         static_cast<AlertPollTest&>(t).InsertRow(QStringLiteral("LABORATORY..tbLabResultRelease"),
                                                  {{"RequestNum", "LB-2"}, {"IDNum", "2600001B"}, {"StationID", "ER"}});
     },
     "UPDATE LABORATORY..tbLabResultRelease SET ReleaseDate = GETDATE()",
     [](session::mdiERMenu& w) { return !w.ToolbarControl()->cmdLabHasResults->isHidden(); }},
    {"patients from the OPD", "ctr.tmrCheck_OPDCom",
     [](AlertsTest& t) {
         static_cast<AlertPollTest&>(t).InsertRow(QStringLiteral("STATION..tbOPDToERReferral"),
                                                  {{"HospNum", "100001"}, {"OPDIDNum", "2600090B"}, {"Status", ""}});
     },
     "UPDATE STATION..tbOPDToERReferral SET Status = 'R'",
     [](session::mdiERMenu& w) { return !w.ToolbarControl()->cmdOPDCom->isHidden(); }},
    {"discharge notices", "tmrNotice",
     [](AlertsTest& t) { static_cast<AlertPollTest&>(t).AddDischargeNotice(); },
     "INSERT INTO PATIENT_DATA..tbERDischargeNotice (IdNum, NoticeDate, ClearDate) "
     "SELECT IDNUM, NoticeDate, GETDATE() FROM STATION..tbNurseDischargeNotice",
     [](session::mdiERMenu& w) { return w.Timer(QStringLiteral("tmrMerlin"))->isActive(); }},
};

TEST_F(AlertPollTest, EachPollShowsItsAlertWhileRowsWaitAndHidesItAfter)
{
    for (const PollCase& c : kPolls) {
        SCOPED_TRACE(c.name);
        Tick(QString::fromLatin1(c.timer));
        EXPECT_FALSE(c.shown(Window())) << "nothing waits yet";
        c.addRows(*this);
        Tick(QString::fromLatin1(c.timer));
        EXPECT_TRUE(c.shown(Window()));
        Db().Execute(QString::fromLatin1(c.clearRows));
        Tick(QString::fromLatin1(c.timer));
        EXPECT_FALSE(c.shown(Window()));
    }
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(AlertsTest, PanicValuesBlinkAndSoundUntilNoneWait)
{
    InsertRow(QStringLiteral("LABORATORY..tbLabPanicValue"), {{"RequestNum", "LB-1"}, {"IDNum", "2600001B"}, {"Flag", "P"}});
    Tick(QStringLiteral("tmrLBAbnormal"));
    EXPECT_TRUE(Active(QStringLiteral("tmrButton")));
    EXPECT_TRUE(Active(QStringLiteral("tmrPlayPanicValue")));
    Tick(QStringLiteral("tmrPlayPanicValue"));
    Tick(QStringLiteral("tmrPlayPanicValue"));
    EXPECT_EQ(SoundsPlayed(), QStringList(2, ProgramFolder() + QStringLiteral("/PanicValue.wav")));

    Db().Execute(QStringLiteral("DELETE FROM LABORATORY..tbLabPanicValue"));
    Tick(QStringLiteral("tmrLBAbnormal"));
    EXPECT_FALSE(Active(QStringLiteral("tmrPlayPanicValue"))) << "the sound stops with the button";
    EXPECT_TRUE(Active(QStringLiteral("tmrButton"))) << "the blink engine, once on, stays on";
}

TEST_F(AlertsTest, LaboratoryReleaseAlarmPlaysTheMp3AtEveryPollThatFindsResults)
{
    InsertRow(QStringLiteral("LABORATORY..tbLabResultRelease"), {{"RequestNum", "LB-2"}, {"StationID", "ER"}});
    Tick(QStringLiteral("ctr.tmrLabResults"));
    Tick(QStringLiteral("ctr.tmrLabResults"));
    EXPECT_EQ(SoundsPlayed(), QStringList(2, ProgramFolder() + QStringLiteral("/alarm-sound-37886.mp3")));
    EXPECT_TRUE(Control().Timer(QStringLiteral("tmrLabResults"))->isActive());
    // Another station's results are not the ER's.
    Db().Execute(QStringLiteral("UPDATE LABORATORY..tbLabResultRelease SET StationID = '2F'"));
    Tick(QStringLiteral("ctr.tmrLabResults"));
    EXPECT_TRUE(Control().cmdLabHasResults->isHidden());
}

TEST_F(AlertsTest, CensusShowsTheCountOfVisitsStillInTheEr)
{
    AddCurrentVisit();
    AddCurrentVisit(true);
    build::AddErVisit(Db(), {.visit = {.DcrDate = FixedNow().addSecs(-600)}});
    build::AddErVisit(Db(), {.visit = {.RecordStatus = QStringLiteral("R")}});
    Tick(QStringLiteral("tmrTotalCurrent"));
    EXPECT_EQ(Control().lblCS[1]->text(), QStringLiteral("2"));
    EXPECT_EQ(session::Alerts().ToolbarCensusText, QStringLiteral("2"));
}

// A registration holds a transaction open on the session connection while it saves: the poll waits
// for the next tick instead of running inside it.
TEST_F(AlertsTest, APollSkipsTheTickWhileTheSessionConnectionHoldsATransaction)
{
    InsertRow(QStringLiteral("LABORATORY..tbLabPanicValue"), {{"RequestNum", "LB-1"}, {"Flag", "P"}});
    AddCurrentVisit();
    Db().BeginTrans();
    Tick(QStringLiteral("tmrLBAbnormal"));
    Tick(QStringLiteral("tmrTotalCurrent"));
    Tick(QStringLiteral("tmrNotice"));
    EXPECT_FALSE(Alerts().cmdPanicLabItem->isVisible());
    EXPECT_EQ(Control().lblCS[1]->text(), QString());
    EXPECT_TRUE(Active(QStringLiteral("tmrNotice"))) << "the notice check asks again at its next tick";
    Db().CommitTrans();

    Tick(QStringLiteral("tmrLBAbnormal"));
    Tick(QStringLiteral("tmrTotalCurrent"));
    EXPECT_TRUE(Alerts().cmdPanicLabItem->isVisible());
    EXPECT_EQ(Control().lblCS[1]->text(), QStringLiteral("1"));
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

// A poll that fails at every tick shows one box, not one per tick; its timer goes on, and once it
// succeeds again a new failure is told again.
TEST_F(AlertsTest, AFailingPollShowsOneErrorBoxAndGoesOn)
{
    const struct {
        const char* timer;
        const char* table;
        const char* recreate;
    } cases[] = {
        {"tmrLBAbnormal", "LABORATORY..tbLabPanicValue",
         "CREATE TABLE LABORATORY..tbLabPanicValue (RequestNum VARCHAR(20), IDNum VARCHAR(20), LabExamID VARCHAR(10), "
         "Result VARCHAR(50), PanicValue VARCHAR(50), Unit VARCHAR(20), Flag VARCHAR(1), ResultDate DATETIME, "
         "AcknowledgedBy VARCHAR(20), AcknowledgedDate DATETIME)"},
        {"tmrTotalCurrent", "PATIENT_DATA..tbOutPatient",
         "CREATE TABLE PATIENT_DATA..tbOutPatient (IDNum VARCHAR(20), RecordStatus VARCHAR(1), DcrDate DATETIME)"},
        {"tmrNotice", "PATIENT_DATA..tbERDischargeNotice",
         "CREATE TABLE PATIENT_DATA..tbERDischargeNotice (IdNum VARCHAR(20), HospNum VARCHAR(20), NoticeDate DATETIME, "
         "OrderedDate DATETIME, DischargeNurse VARCHAR(50), Remarks VARCHAR(500), UserID VARCHAR(20), ClearDate DATETIME, "
         "ClearRemarks VARCHAR(30))"},
    };
    Window().SetToolbarControl(QStringLiteral("lblCS_Visibility"), true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timer);
        const QString timer = QString::fromLatin1(c.timer);
        Window().SetTimerOn(timer, true);
        const qsizetype boxesBefore = Ui().Boxes().size();
        const QString drop = QStringLiteral("DROP TABLE ") + QLatin1String(c.table);
        Db().Execute(drop);
        Ui().Answer(ui::Button::Ok);
        for (int tick = 0; tick < 3; ++tick)
            Tick(timer);
        ASSERT_EQ(Ui().Boxes().size(), boxesBefore + 1);
        EXPECT_EQ(Ui().Boxes().last().title, QStringLiteral("Notification"));
        EXPECT_TRUE(Active(timer));

        Db().Execute(QString::fromLatin1(c.recreate));
        Tick(timer);
        EXPECT_EQ(Ui().Boxes().size(), boxesBefore + 1) << "a success says nothing";
        Db().Execute(drop);
        Ui().Answer(ui::Button::Ok);
        Tick(timer);
        EXPECT_EQ(Ui().Boxes().size(), boxesBefore + 2) << "a new failure after a success is told";
        Db().Execute(QString::fromLatin1(c.recreate));
        Window().SetTimerOn(timer, false);
    }
    EXPECT_FALSE(Control().lblCS[0]->isHidden()) << "a census error does not hide the count";
}

}  // namespace
}  // namespace alerts_test
