// The main window's shutdown: ward-task lists terminated, components released in their order, the
// assistant unloaded and every open window closed, last opened first; nothing logged.
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "tests/session/mainwindow/MainWindowFixture.h"
#include "session/settings/clsParameters.h"

namespace startup_test {
namespace {

// A child window that notes when it is closed.
class NotedWindow : public QWidget {
public:
    explicit NotedWindow(const QString& name) { setObjectName(name); }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        Journal() << QStringLiteral("close ") + objectName();
        event->accept();
    }
};

class ShutdownTest : public MainWindowTest {
protected:
    void OpenChild(const QString& name)
    {
        Window().show();
        QMdiSubWindow* child = Window().MdiArea()->addSubWindow(new NotedWindow(name));
        child->show();
    }
};

TEST_F(ShutdownTest, ClosingTheMainWindowRunsTheShutdownInItsFixedOrder)
{
    WriteCharacterFile();
    AddSwitch("EnableCytologyButton", "1");
    ASSERT_TRUE(StartUp());
    OpenChild("first");
    OpenChild("second");
    OpenChild("third");
    Journal().clear();

    Window().close();

    const QStringList expected = {
        "terminate WardTasks.clsResults",
        "release WardTasks.clsResults",
        "terminate WardTasks.clsRequest",
        "release WardTasks.clsRequest",
        "terminate WardTasks.clsConfinement",
        "release WardTasks.clsConfinement",
        "terminate WardTasks.clsConfinementResults",
        "release WardTasks.clsConfinementResults",
        "release PersonFinder.clsPatientSearch",
        "release DrugCatalog.clsDrug",
        "release DrugLister.clsListDrugs",  // DrugListPicker
        "release DrugLister.clsListDrugs",  // DrugList
        "release KeyFilter.KeyPress",
        "release CodeFinder.clsCodeSearch",
        "release ResultBrowser.Labresultviewer",
        "release DiseaseCodes.ICDCodeSearch",
        "release TissueOrders.clsHistopathRequest",
        "close third",
        "close second",
        "close first",
    };
    EXPECT_EQ(Journal(), expected);
    EXPECT_FALSE(session::App().session.CurrentUser);
    EXPECT_EQ(Window().Agent1().Character("merlin"), nullptr);
    // The components the shutdown does not name are released when the program ends.
    EXPECT_TRUE(session::App().components.RVSLookup);
    EXPECT_TRUE(session::App().components.InformantRecord);
    // Shutdown writes nothing: the log-in line stays the only row.
    EXPECT_EQ(CountRows("STATION..tbStationLogs"), 1);
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

// The CF4 entry lives in the login component: once that is released, the reference is gone too, even
// when a reload has turned the switch off since start-up.
TEST_F(ShutdownTest, CF4EntryIsLetGoWithTheLoginComponentWhateverTheSwitchSaysByThen)
{
    AddSwitch("DisableERDcrNotice", "1");
    AddSwitch("ERShowCF4", "1");
    ASSERT_TRUE(StartUp());
    ASSERT_EQ(session::App().components.CF4Entry, &session::App().session.CurrentUser->QUORIXClasses.clsCF4());

    Db().Execute("DELETE FROM STATION..tbNurseSetup WHERE Field = 'ERShowCF4'");
    session::Switches().LoadParameters();
    Window().close();

    EXPECT_FALSE(session::App().session.CurrentUser);
    EXPECT_EQ(session::App().components.CF4Entry, nullptr);
}

TEST_F(ShutdownTest, ShutdownRunsOnceAndTheExitCommandsCloseWithoutAQuestion)
{
    AddSwitch("DisableERDcrNotice", "1");
    for (const char* command : {"mnuExit", "mnuExitNa"}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(StartUp());
        Journal().clear();

        Window().Click(command);
        const QStringList first = Journal();
        Window().Form_Unload();

        EXPECT_FALSE(Window().isVisible());
        EXPECT_TRUE(first.contains("release PersonFinder.clsPatientSearch"));
        EXPECT_EQ(Journal(), first);  // a second unload does nothing
        EXPECT_TRUE(Ui().Boxes().isEmpty());
        ResetWindow();
    }
}

}  // namespace
}  // namespace startup_test
