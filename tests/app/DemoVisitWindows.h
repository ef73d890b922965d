#pragma once
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <functional>

#include "platform/ui/Script.h"
#include "tests/app/WiredProgram.h"

namespace wiring_test {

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
        ASSERT_TRUE(session::App().components.PatientSearch->PersonFinder::clsPatientSearch::InitConnection(&Db(), server));
        Window().showMaximized();
        Window().activateWindow();
        QApplication::processEvents();
        hospNum_ = Db().Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {idNum_}).Text(0);
    }

    // What the test does with each window the command opens, while it shows.
    virtual void LookAt(const QString& name, QWidget& window) = 0;

    virtual void PickDemoVisit()
    {
        session::App().patient.CurrentPatient.IdNum = idNum_;
        session::App().patient.CurrentPatient.HospNum = hospNum_;
        session::App().patient.CurrentPatient.PatientName = QStringLiteral("DELA CRUZ, MARIA SANTOS");
        session::App().patient.ChartPatient = {idNum_, hospNum_};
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

    // Runs the command, looking at every window it opens; then closes what it opened.
    void Open(const QString& name, const std::function<void()>& action)
    {
        PickDemoVisit();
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

}  // namespace wiring_test
