// The main window's start-up: log-in, settings, assistant, log-in line, status bar and the family's
// components made and connected in their fixed order.
#include <QLabel>
#include <QLocale>
#include <QPixmapCache>
#include <QPushButton>
#include <stdexcept>

#include "platform/ui/BackColour.h"
#include "session/mainwindow/ProgramEnd.h"
#include "session/mainwindow/StartUp.h"
#include "session/mainwindow/StbEr.h"
#include "session/mainwindow/frmSplash.h"
#include "session/shared/MdiHost.h"
#include "tests/session/mainwindow/MainWindowFixture.h"
#include "tests/support/PickKeyForTests.h"

namespace startup_test {
namespace {

const QStringList kCreationOrder = {
    "DrugLister.clsListDrugs", "PersonFinder.clsPatientSearch", "InformantKit.Informant",
    "DrugCatalog.clsDrug", "DrugLister.clsListDrugs", "ResultBrowser.Labresultviewer",
    "KeyFilter.KeyPress", "CodeFinder.clsCodeSearch", "DiseaseCodes.ICDCodeSearch",
    "WardTasks.clsRequest", "WardTasks.clsResults", "WardTasks.clsConfinementResults",
    "WardTasks.clsConfinement", "SlipLister.clsChargeSlip", "IssuedItems.clsIssuedMedicines",
    "PersonRecords.Patient", "RVSQuorix.RVS",
};

const QStringList kChain = {
    "PersonFinder.clsPatientSearch", "RVSQuorix.RVS", "DrugCatalog.clsDrug", "DrugLister.clsListDrugs",
    "PersonRecords.Patient", "IssuedItems.clsIssuedMedicines", "SlipLister.clsChargeSlip",
};

class StartUpTest : public MainWindowTest {};

TEST_F(StartUpTest, SignedInStartUpLogsInSetsTheSessionAndMakesAndConnectsTheComponentsInOrder)
{
    SetHospital({{"Company", "ST. LUKE GENERAL HOSPITAL"}, {"ClientName", "  korby "}, {"MTSServerName", "MTS01"}});
    AddSwitch("DisableERDcrNotice", "1");

    ASSERT_TRUE(StartUp());

    db::Recordset log = StationLog();
    ASSERT_EQ(log.RecordCount(), 1);
    EXPECT_EQ(log.Text("Remarks"), "Log In: Version: " + session::mdiERMenu::ProgramVersion());
    EXPECT_EQ(log.Text("Idnum"), TestUser());
    EXPECT_EQ(log.Text("UserID"), TestUser());
    EXPECT_EQ(log.Text("StationID"), "ER");

    const session::ProgramState& app = session::App();
    EXPECT_TRUE(app.frame.MainWindowReady);
    EXPECT_TRUE(app.frame.UserRightGranted);
    EXPECT_EQ(app.site.SiteCode, "KORBY");
    EXPECT_EQ(app.session.ServerNow, FixedNow());
    EXPECT_EQ(app.session.connection, &Db());
    EXPECT_EQ(Db().CommandTimeout(), 120);

    EXPECT_EQ(JournalOf("new "), kCreationOrder);
    EXPECT_EQ(JournalOf("connect "), kChain);
    EXPECT_FALSE(app.components.DrugList->DrugsORCSR);
    EXPECT_EQ(app.components.ICDSearch->ActiveConnection, &Db());
    const CodeFinder::clsCodeSearch& search = *app.components.CodeSearch;
    EXPECT_EQ(search.MTS_Server, "MTS01");
    EXPECT_TRUE(search.SearchMode);
    EXPECT_TRUE(search.Initialized());
    EXPECT_EQ(search.Connection, &Db());
    EXPECT_EQ(search.CompanyName, "ST. LUKE GENERAL HOSPITAL");
    EXPECT_TRUE(Window().Timer("Timer1")->isActive());
    EXPECT_EQ(Window().windowTitle(), "Velmar Quorix - Emergency Room " + session::mdiERMenu::ProgramVersion());
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(StartUpTest, StatusBarShowsTheUserTheServerDateAndTheServerText)
{
    AddSwitch("DisableERDcrNotice", "1");
    ASSERT_TRUE(StartUp());

    session::StbEr& bar = *Window().Status();
    EXPECT_EQ(bar.Panel(1)->text(), "USER'S INITIAL ");
    EXPECT_EQ(bar.Panel(2)->text(), "JSD");
    EXPECT_EQ(bar.Panel(3)->text(), "DELA CRUZ, JUANA SANTOS");
    // The server's date, whatever the workstation's clock says.
    EXPECT_EQ(bar.Panel(7)->toolTip(), QLocale().toString(QDate(2026, 12, 14), QLocale::LongFormat));
    EXPECT_EQ(bar.Panel(8)->text(), "Server Name : " + session::App().session.CurrentUser->ServerName());
}

// The style keeps its pictures in Qt's picture cache under names made of each control's colours, new with
// every window, and the cache keeps a record of every name it is given for as long as the program runs:
// with the main window up, windows with coloured buttons come and go and the cache holds nothing at all.
TEST_F(StartUpTest, WindowsComingAndGoingLeaveNoPictureInQtsCache)
{
    QPixmapCache::setCacheLimit(10240);  // Qt's own figure, as before the main window
    Window();
    for (int i = 0; i < 3; ++i) {
        auto* window = new QPushButton(QStringLiteral("Save"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        ui::SetBackColour(*window, QColor(255, 255, 192));
        session::ShowMdiChild(window);
        window->grab();
        window->close();
    }
    const QString name = QStringLiteral("a picture kept by name");
    QPixmap kept;
    EXPECT_FALSE(QPixmapCache::insert(name, QPixmap(16, 16)));
    EXPECT_FALSE(QPixmapCache::find(name, &kept));
}

TEST_F(StartUpTest, HiddenServerNameReadsAsLiveTestOrUnknown)
{
    const struct {
        const char* live;
        const char* test;
        const char* expected;
    } cases[] = {
        {"=", "OTHER", "LIVE SERVER"},
        {"OTHER", "=", "TEST SERVER"},
        {"OTHER", "ANOTHER", "UNKNOWN SERVER"},
    };
    const QString server = CurrentUser().ServerName();  // the name this workstation's hospital answers to
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        Db().Execute("DELETE FROM STATION..tbNurseSetup");
        const auto value = [&server](const char* v) { return QString::fromLatin1(v) == "=" ? server : QString::fromLatin1(v); };
        AddSwitch("DisableERDcrNotice", "1");
        AddSwitch("HideServerIP", "1");
        AddSwitch("LiveServerIP", value(c.live));
        AddSwitch("TestServerIP", value(c.test));
        ASSERT_TRUE(StartUp());
        EXPECT_EQ(Window().Status()->Panel(8)->text(), QString("Server Name : ") + c.expected);
        Window().Form_Unload();
        ResetWindow();
    }
}

TEST_F(StartUpTest, RefusedLogInEndsTheProgramSilentlyWithoutLogRowOrComponents)
{
    ScriptLogIn(false);

    EXPECT_FALSE(Window().Form_Load());

    EXPECT_TRUE(Ui().Boxes().isEmpty());
    EXPECT_EQ(CountRows("STATION..tbStationLogs"), 0);
    EXPECT_FALSE(session::App().frame.MainWindowReady);
    // Nothing but the login component was made, and the unload found nothing to terminate.
    EXPECT_TRUE(Journal().isEmpty());
    EXPECT_FALSE(session::App().session.CurrentUser);
}

TEST_F(StartUpTest, MissingComponentEndsTheProgramAtOnceWithItsMessageAfterTheLogInLine)
{
    AddSwitch("DisableERDcrNotice", "1");
    components::FactoryOverride missing(QStringLiteral("RVSQuorix.RVS"), {});
    Ui().Answer(ui::Button::Ok);

    ScriptLogIn(true);
    EXPECT_THROW(Window().Form_Load(), session::ProgramEnd);

    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].title, "Notification");
    EXPECT_EQ(Ui().Boxes()[0].icon, ui::Icon::Information);
    EXPECT_EQ(Ui().Boxes()[0].text, "Cannot create object RVSQuorix.RVS. Register this DLL.");
    EXPECT_EQ(CountRows("STATION..tbStationLogs"), 1);  // the log-in line stays
    // The program ends without its unload: the ward-task lists made before are never terminated.
    EXPECT_TRUE(JournalOf("terminate ").isEmpty());
    EXPECT_TRUE(JournalOf("connect ").isEmpty());
}

// However start-up ends the program, the session's connection and components are let go before the
// run returns: left to the program's own end, the connection would outlive the application.
TEST_F(StartUpTest, ProgramEndedByStartUpLetsGoOfTheSessionBeforeTheRunReturns)
{
    struct FailingLink : PatientSearch {
        bool InitConnection(db::Connection*, QString&) override { throw std::runtime_error("link refused"); }
    };
    const struct {
        const char* name;
        const char* progId;
        components::Creator creator;
        const char* message;
    } cases[] = {
        {"a component missing", "RVSQuorix.RVS", {}, "Cannot create object RVSQuorix.RVS. Register this DLL."},
        {"an error with no recovery", "PersonFinder.clsPatientSearch",
         [] { return std::make_shared<FailingLink>(); }, "link refused\n\nPlease notify your IT department."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Db().Execute("DELETE FROM STATION..tbNurseSetup");
        AddSwitch("DisableERDcrNotice", "1");
        components::FactoryOverride stand(QString::fromLatin1(c.progId), c.creator);
        Ui().Answer(ui::Button::Ok);
        ScriptLogIn(true);

        EXPECT_EQ(session::RunProgram(), 1);

        EXPECT_EQ(Ui().Boxes().last().text, QString::fromUtf8(c.message));
        const session::ProgramState& app = session::App();
        EXPECT_FALSE(app.session.CurrentUser);
        EXPECT_EQ(app.session.connection, nullptr);
        EXPECT_FALSE(app.components.PatientSearch(PickKeyForTests()));
        EXPECT_FALSE(app.components.DrugListPicker);
        EXPECT_TRUE(JournalOf("terminate ").isEmpty()) << "still no unload handler";
    }
}

TEST_F(StartUpTest, MissingLoginComponentEndsTheProgramBeforeTheLogIn)
{
    components::FactoryOverride missing(QString::fromLatin1(Quorix_User::clsCurrentuser::ProgId), {});
    Ui().Answer(ui::Button::Ok);

    EXPECT_THROW(Window().Form_Load(), session::ProgramEnd);

    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].text, "Cannot create object Quorix_User.clsCurrentuser. Register this DLL.");
    EXPECT_TRUE(Ui().ModalsRun().isEmpty());
}

TEST_F(StartUpTest, AssistantIsNeededOnlyWhileDischargeNoticesAreOn)
{
    const struct {
        const char* name;
        bool noticesOff;
        bool characterFile;
        bool started;
    } cases[] = {
        {"notices on, character missing", false, false, false},
        {"notices on, character in place", false, true, true},
        {"notices off, character missing", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Db().Execute("DELETE FROM STATION..tbNurseSetup");
        Db().Execute("DELETE FROM STATION..tbStationLogs");
        QFile::remove(ProgramFolder() + "/merlin.acs");
        if (c.noticesOff)
            AddSwitch("DisableERDcrNotice", "1");
        if (c.characterFile)
            WriteCharacterFile();
        const int boxesBefore = int(Ui().Boxes().size());
        if (!c.started)
            Ui().Answer(ui::Button::Ok);

        EXPECT_EQ(StartUp(), c.started);

        EXPECT_EQ(CountRows("STATION..tbStationLogs"), c.started ? 1 : 0);
        if (!c.started) {
            ASSERT_EQ(Ui().Boxes().size(), boxesBefore + 1);
            const ui::BoxRecord& box = Ui().Boxes().last();
            EXPECT_EQ(box.title, "Warning");
            EXPECT_EQ(box.icon, ui::Icon::Critical);
            EXPECT_EQ(box.text, "There's something wrong with Microsoft Agent Merlin.\n\nPlease make sure he's not missing.");
        } else {
            EXPECT_EQ(Ui().Boxes().size(), boxesBefore);
            EXPECT_EQ(Window().Agent1().Character("MERLIN") != nullptr, c.characterFile);
        }
        Window().Form_Unload();
        ResetWindow();
    }
}

TEST_F(StartUpTest, FailedLinkEndsTheChainSilentlyAndStartUpGoesOn)
{
    AddSwitch("DisableERDcrNotice", "1");
    LinkAnswers().insert("DrugCatalog.clsDrug", false);

    ASSERT_TRUE(StartUp());

    EXPECT_EQ(JournalOf("connect "), kChain.mid(0, 3));
    EXPECT_TRUE(session::App().components.DrugList->DrugsORCSR);  // the last link never ran
    EXPECT_TRUE(Ui().Boxes().isEmpty());
    EXPECT_TRUE(Window().Timer("Timer1")->isActive());
}

TEST_F(StartUpTest, ByGenericMakesTheGenericPickerAndGivesTheDrugListItsOwnLink)
{
    SetHospital({{"Bygeneric", 1}});
    AddSwitch("DisableERDcrNotice", "1");
    AddSwitch("EnableCytologyButton", "1");

    ASSERT_TRUE(StartUp());

    QStringList creation = kCreationOrder;
    creation[0] = "GenericLister.clsListGeneric";
    creation << "TissueOrders.clsHistopathRequest";
    EXPECT_EQ(JournalOf("new "), creation);
    QStringList chain = kChain;
    chain[3] = "GenericLister.clsListGeneric";
    chain << "DrugLister.clsListDrugs";
    EXPECT_EQ(JournalOf("connect "), chain);
    EXPECT_FALSE(session::App().components.DrugList->DrugsORCSR);
}

// The step is due as soon as the main window has appeared, and the list opens under the splash instead of
// waiting for its second to pass: that wait was what the nurse waited for after signing in.
TEST_F(StartUpTest, StartUpStepOpensThePatientListUnderTheSplashAndStartsTheNoticeTimers)
{
    SetHospital({{"IsShowERDischargeNotice", 1}});
    AddSwitch("ERShowTotalCurrent", "1");
    WriteCharacterFile();
    QStringList ran;
    const auto splashShown = [this] {
        const auto* splash = Window().findChild<session::frmSplash*>();
        return splash && splash->isVisible();
    };
    session::WireCommand("mnuPatientList", [&] { ran << (splashShown() ? "patient list under the splash" : "patient list"); });
    session::WireCommand("tmrTotalCurrent", [&ran] { ran << "count"; });
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(Window().Timer("Timer1")->interval(), 0);

    Window().Timer1_Timer();

    EXPECT_EQ(ran, QStringList({"patient list under the splash", "count"}));
    EXPECT_FALSE(Window().Timer("Timer1")->isActive());
    EXPECT_TRUE(Window().Timer("tmrNotice")->isActive());
    EXPECT_TRUE(Window().Timer("tmrTotalCurrent")->isActive());
    EXPECT_TRUE(splashShown());
}

}  // namespace
}  // namespace startup_test
