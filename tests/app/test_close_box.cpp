// The close box of every window the program shows in its main window's area or on its own (not modally):
// it does what the window's own Close (Cancel, Exit, Back) does, its question included. Each command of the
// program is run on a demo visit, as in the Patient List, and every window it opens has its close box
// pressed as the nurse presses it (the X of the frame's title bar and its menu's Close reach the frame
// alike): a window whose Close asks asks the same and stays on No, goes on Yes; any other closes at once.
// The windows shown modally are the Esc table's (test_escape_key.cpp), close box column included.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHash>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include "chart/window/frmFinal.h"
#include "patients/list/PatientListCommands.h"
#include "tests/app/DemoVisitWindows.h"
#include "tests/support/CloseBox.h"

namespace {

// The windows whose Close asks, whatever was typed, and its question; every other window's close box
// closes it without one when nothing was typed.
const QHash<QString, QString> kCloseQuestions = {
    {"frmFinal", "Do you want to exit?"},
    {"frmCharge", "Are you sure you want to leave Post Charges?"},
    {"frmCashAssessment", "Are you sure you want to leave Cash Assessment?"},
    {"frmRecievable", "Are you sure you want to leave Receivable Entry?"},
};

// The close box pressed, then the windows it closed deleted as the event loop deletes them.
void PressCloseBox(QWidget& window)
{
    PressTheCloseBox(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class CloseBoxTest : public wiring_test::DemoVisitWindowsTest {
protected:
    void LookAt(const QString& command, QWidget& window) override
    {
        // A window another one's look closed is gone. A modal window is the Esc table's, which has a row
        // for every dialog class: a modal window of another kind would have its close box pressed by
        // neither walk.
        if (!window.isVisible())
            return;
        const QString name = window.objectName();
        if (window.isModal()) {
            if (!qobject_cast<QDialog*>(&window))
                faults_ << command + QStringLiteral(" / ") + name + QStringLiteral(": a modal window that is not a dialog, in no walk");
            return;
        }
        looked_ << name;
        const QString expected = kCloseQuestions.value(name);
        const QPointer<QWidget> shown = &window;
        QStringList asked;
        {
            ui::Script nurse([](const QString&) {});
            nurse.Answer(ui::Button::No);
            PressCloseBox(window);
            for (const ui::BoxRecord& box : nurse.Boxes())
                asked << box.text;
        }
        const bool open = shown && shown->isVisible();
        const QString where = command + QStringLiteral(" / ") + name + QStringLiteral(": ");
        if (expected.isEmpty()) {
            if (open || !asked.isEmpty())
                faults_ << where + QStringLiteral("should close at once, %1, asked [%2]").arg(open ? "stayed" : "closed", asked.join(u'|'));
            return;
        }
        if (asked != QStringList{expected} || !open) {
            faults_ << where + QStringLiteral("should ask \"%1\" and stay on No, %2, asked [%3]").arg(expected, open ? "stayed" : "closed", asked.join(u'|'));
            return;
        }
        ui::Script nurse([](const QString&) {});
        nurse.Answer(ui::Button::Yes);
        PressCloseBox(*shown);
        if (shown && shown->isVisible())
            faults_ << where + QStringLiteral("stayed after Yes to \"%1\"").arg(expected);
    }

    QStringList faults_;
    QStringList looked_;
};

TEST_F(CloseBoxTest, EveryWindowsCloseBoxDoesWhatItsCloseDoes)
{
    for (const QString& control : wiring_test::Controls())
        if (!wiring_test::kFrameControls.contains(control))
            Open(control, [this, control] { Window().Click(control); });
    // The chart, and the windows of its button bar (Post Charges, the assessments, receivables among them).
    // The station lets the demo visit, which has charges posted, be assessed in cash too, so that the cash
    // assessment opens from the bar as well.
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET isAllowERCashIfPostCharge = 1"));
    Open(QStringLiteral("Chart"), [this] { OpenDemoChart(); });
    OpenDemoChart();
    ASSERT_TRUE(chart::frmFinal::Loaded());
    for (QPushButton* button : chart::frmFinal::Instance().cmdNextPatient)
        if (button->isVisible() && button->isEnabled())
            Open(button->text(), [button] { button->click(); });
    for (const QString name : {"frmSearch", "frmFinal", "frmCharge", "frmRecievable", "frmCashAssessment"})
        EXPECT_TRUE(looked_.contains(name)) << name.toStdString() << " was not opened: " << looked_.join(u',').toStdString();
    EXPECT_TRUE(faults_.isEmpty()) << faults_.join(u'\n').toStdString();
}

}  // namespace
