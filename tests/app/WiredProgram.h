#pragma once
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QString>
#include <QStringList>

#include "app/ProgramWiring.h"
#include "platform/server/EmbeddedServer.h"
#include "session/mainwindow/MainWindowControls.h"
#include "session/mainwindow/MenuTree.h"
#include "tests/session/mainwindow/MainWindowFixture.h"

namespace wiring_test {

// Every control of the main window that runs a command, by the name it is wired under.
inline QStringList Controls()
{
    QStringList names;
    for (const session::MenuEntry& entry : session::MenuTree())
        if (session::KindOfControl(QString::fromLatin1(entry.control)) == session::ControlKind::MenuItem)
            names << QString::fromLatin1(entry.control);
    for (const session::ButtonDesign& button : session::ToolbarButtons()) {
        names << QStringLiteral("Toolbar1.") + button.key;
        for (const session::ButtonMenuItem& item : button.items)
            names << QStringLiteral("Toolbar1.%1.%2").arg(QLatin1String(button.key), QLatin1String(item.key));
    }
    for (const session::AlertButtonDesign& button : session::AlertButtons())
        names << QString::fromLatin1(button.name);
    for (const char* command : session::UnboundCommands())
        names << QString::fromLatin1(command);
    names << QStringLiteral("cmdOPDCom") << QStringLiteral("txtPanic");
    return names;
}

// The frame's own controls, which open no window by design; not clicked, since they end the program.
inline const QStringList kFrameControls = {
    "mnuExit", "mnuExitNa", "Toolbar1.Exit", "Toolbar1.Exit.Exit",
    "mnuWindowBar0",   // the list of open windows
    "Toolbar1.Report", // pops up the Reports menu
    "Toolbar1.Com",    // does nothing
    "mnuProgramSettings",  // hidden everywhere, with no command
    "mnuMedicalCertificate",  // hidden and disabled everywhere, with no command
    "mnuProfServDay",  // hidden and disabled everywhere, with no command
};

// The program on the demo hospital, wired as app/ wires it and started, its user holding every right (so
// that a command's right never hides what it opens).
class WiredProgramTest : public startup_test::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        server::LoadDemoData(Db());
        QStringList rights;
        for (int code = 1; code <= 60; ++code)
            rights << QString::number(code);
        GrantRights(TestUser(), u'|' + rights.join(u'|'));
        app::WireProgram();
        WriteCharacterFile();
        ASSERT_TRUE(StartUp());
        // The start-up step (splash, then the Patient List) is not what these tests click; on a slow run it
        // would come due in the middle of one and show its splash.
        Window().SetTimerOn(QStringLiteral("Timer1"), false);
    }
};

// The wired program with windows in its main window's area, which each test closes again.
class WiredAreaTest : public WiredProgramTest {
protected:
    void TearDown() override
    {
        for (QMdiSubWindow* frame : Window().MdiArea()->subWindowList())
            frame->close();
        Settle();
        WiredProgramTest::TearDown();
    }

    // Lets the main window's event loop run as it would between two clicks, deferred deletions too.
    static void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

}  // namespace wiring_test
