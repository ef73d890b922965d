#pragma once
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <functional>

#include "patients/list/PatientListCommands.h"
#include "patients/list/frmSearch.h"
#include "platform/ui/Script.h"
#include "tests/patients/PatientListFixture.h"
#include "tests/support/WithoutAssumedNames.h"
#include "tests/app/WiredProgram.h"
#include "tests/support/PickKeyForTests.h"

namespace wiring_test {

// An out-patient visit picked as a nurse picks it: the Patient List shown as its command shows it, its
// Out Patient option on, the visit's row clicked. The pick, its menus and the list's row are the program's
// own; the list is the window in front afterwards, as it is after a click in it.
inline void PickOutPatientVisit(const QString& idNum)
{
    patients::ShowPatientList();
    QApplication::processEvents();
    frmSearch& list = frmSearch::Instance(PickKeyForTests());
    if (list.InPatientSelected())
        list.optPatientType[1]->click();
    grid_input::PickVisit(idNum);
    QApplication::processEvents();
}

// The wired program maximized on its screen with one demo ER visit to open windows on, as a nurse who has
// picked that patient in the Patient List: each command is run, and every window it opens is looked at
// (the modal ones as they start, the others once it returns) and closed again.
class DemoVisitWindowsTest : public WiredProgramTest {
protected:
    void SetUp() override
    {
        WiredProgramTest::SetUp();
        // The fixture's stand-in patient component only records its connection; the windows read the
        // visit through it, so it gets the test's hospital.
        QString server;
        ASSERT_TRUE(session::App().components.PatientSearch(PickKeyForTests())->PersonFinder::clsPatientSearch::InitConnection(&Db(), server));
        Window().showMaximized();
        Window().activateWindow();
        QApplication::processEvents();
        hospNum_ = Db().Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {idNum_}).Text(0);
    }

    // What the test does with each window the command opens, while it shows.
    virtual void LookAt(const QString& name, QWidget& window) = 0;

    // The nurse picks the demo visit in the Patient List: the list shown as its command shows it, its
    // Out Patient option on, the visit's row clicked. The pick, its menus and the list's row are the
    // program's own; the list is the window in front afterwards, as it is after a click in it.
    virtual void PickDemoVisit() { PickOutPatientVisit(idNum_); }

    // The demo visit's chart, opened as the nurse opens it: a double click on its row in the Patient List.
    virtual void OpenDemoChart()
    {
        PickDemoVisit();
        const int row = ListRowOf(idNum_);
        if (row == 0)
            return;  // the pick has failed the test already
        grid_input::DoubleClick(*frmSearch::Instance(PickKeyForTests()).mshflexList, row);
        QApplication::processEvents();
    }

    // The program's windows on show: its own windows and dialogs (not the assistant, a tool window, nor a
    // menu's popup) and the main window's children.
    QSet<QWidget*> ShownWindows()
    {
        QSet<QWidget*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget != &Window() &&
                (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog))
                windows.insert(widget);
        for (QMdiSubWindow* child : Window().MdiArea()->subWindowList())
            if (child->widget())
                windows.insert(child->widget());
        return windows;
    }

    // Runs the command on the demo visit, picked first; looks at every window it opens, then closes them.
    // The Patient List's own commands act on no visit: the list the picks left open is closed first, so
    // that the command shows it anew and it is looked at as any window a command opens.
    void Open(const QString& name, const std::function<void()>& action)
    {
        if (name == QLatin1String("mnuPatientList") || name == QLatin1String("Toolbar1.Open")) {
            if (frmSearch::Loaded() && frmSearch::Instance(PickKeyForTests()).isVisible())
                Close(&frmSearch::Instance(PickKeyForTests()));
            Watch(name, action);
            return;
        }
        PickDemoVisit();
        Watch(name, action);
    }

    // Runs the command as things stand, no visit picked for it; looks at every window it opens (a window
    // already on show is not looked at), then closes them.
    void Watch(const QString& name, const std::function<void()>& action)
    {
        const QSet<QWidget*> before = ShownWindows();
        ui::Script user([](const QString&) {});
        user.WatchModals([&](QDialog& dialog) { LookAt(name, dialog); });
        action();
        QApplication::processEvents();
        for (const ui::BoxRecord& box : user.Boxes())
            said_ << name + QStringLiteral(": ") + box.text;
        for (QWidget* window : ShownWindows())
            if (!before.contains(window)) {
                const QPointer<QWidget> shown = window;  // the look may close it (a letter for Close)
                LookAt(name, *window);
                if (shown)
                    Close(shown);
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Closes the window, Yes to a question of leaving it.
    static void Close(QWidget* window)
    {
        ui::Script leaving([](const QString&) {});
        leaving.Answer(ui::Button::Yes);
        if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
            frame->close();
        else
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void CloseAll()
    {
        for (QMdiSubWindow* frame : Window().MdiArea()->subWindowList())
            if (frame->widget())
                Close(frame->widget());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const QString idNum_ = QStringLiteral("2600002B");
    QString hospNum_;
    QStringList said_;  // what the commands said, for a window that did not open
};

// The demo visit's windows on a hospital's server that holds none of the names the program assumes beyond
// the documented ones. The visit is picked and its chart opened through the Patient List, as on any server.
class StrippedServerVisitWindowsTest : public DemoVisitWindowsTest {
protected:
    // The user signed in first: the sign-in itself reads names of the list.
    void SetUp() override
    {
        DemoVisitWindowsTest::SetUp();
        build::StripAssumedNames(Db());
    }
};

}  // namespace wiring_test
