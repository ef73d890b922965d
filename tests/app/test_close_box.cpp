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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QComboBox>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <functional>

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

// What is asked while the close runs, each question answered No.
QStringList AskedOnNo(const std::function<void()>& close)
{
    ui::Script nurse([](const QString&) {});
    nurse.Answer(ui::Button::No);
    close();
    QStringList asked;
    for (const ui::BoxRecord& box : nurse.Boxes())
        asked << box.text;
    return asked;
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
        const QStringList asked = AskedOnNo([&] { PressCloseBox(window); });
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

// Every command of the program, then the chart and the windows of its button bar (Post Charges, the
// assessments, receivables among them), each window looked at as it shows. The station lets the demo visit,
// which has charges posted, be assessed in cash too, so that the cash assessment opens from the bar as well.
void WalkEveryWindow(const std::function<void(const QString&, const std::function<void()>&)>& open, const std::function<void()>& openChart,
                     db::Connection& db, const std::function<void(const QString&)>& click)
{
    for (const QString& control : wiring_test::Controls())
        if (!wiring_test::kFrameControls.contains(control))
            open(control, [click, control] { click(control); });
    db.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET isAllowERCashIfPostCharge = 1"));
    open(QStringLiteral("Chart"), openChart);
    openChart();
    ASSERT_TRUE(chart::frmFinal::Loaded());
    for (QPushButton* button : chart::frmFinal::Instance().cmdNextPatient)
        if (button->isVisible() && button->isEnabled())
            open(button->text(), [button] { button->click(); });
}

TEST_F(CloseBoxTest, EveryWindowsCloseBoxDoesWhatItsCloseDoes)
{
    WalkEveryWindow([this](const QString& name, const std::function<void()>& action) { Open(name, action); }, [this] { OpenDemoChart(); },
                    Db(), [this](const QString& control) { Window().Click(control); });
    for (const QString name : {"frmSearch", "frmFinal", "frmCharge", "frmRecievable", "frmCashAssessment"})
        EXPECT_TRUE(looked_.contains(name)) << name.toStdString() << " was not opened: " << looked_.join(u',').toStdString();
    EXPECT_TRUE(faults_.isEmpty()) << faults_.join(u'\n').toStdString();
}

// The first box of the window the nurse types in: a text box she may type in, shown and enabled.
QWidget* FirstTypingBox(QWidget& window)
{
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || !control->isEnabled())
            continue;
        if (auto* line = qobject_cast<QLineEdit*>(control); line && !line->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(line->parentWidget()) &&
                                                             !qobject_cast<QComboBox*>(line->parentWidget()))
            return line;
        if (auto* plain = qobject_cast<QPlainTextEdit*>(control); plain && !plain->isReadOnly())
            return plain;
        if (auto* rich = qobject_cast<QTextEdit*>(control); rich && !rich->isReadOnly())
            return rich;
    }
    return nullptr;
}

QString HeldText(QWidget& box)
{
    if (auto* line = qobject_cast<QLineEdit*>(&box))
        return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(&box))
        return plain->toPlainText();
    return static_cast<QTextEdit&>(box).toPlainText();
}

// The program's own close (the main window's close box, Alt+F4 in the area's windows, the menu's and the
// toolbar's Exit) with typed work in a window of the walk: the window's own question is asked before anything
// goes, and No keeps the program running with the window and what was typed in it.
class ProgramCloseTest : public wiring_test::DemoVisitWindowsTest {
protected:
    void LookAt(const QString& command, QWidget& window) override
    {
        if (!window.isVisible() || window.isModal())
            return;  // a modal window keeps the main window's close box from the nurse
        QWidget* box = FirstTypingBox(window);
        if (!box)
            return;
        const QString name = window.objectName();
        const QString where = command + QStringLiteral(" / ") + name + QStringLiteral(": ");
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("TYPED"));
        QApplication::processEvents();
        const QString typed = HeldText(*box);
        // What the window's own close box asks with that typed: the question the program's close must ask.
        const QPointer<QWidget> shown = &window;
        const QStringList ownQuestion = AskedOnNo([&] { PressTheCloseBox(window); });
        if (!shown || !shown->isVisible() || ownQuestion.isEmpty())
            return;  // typing there is no work the window keeps (a search box): nothing to ask at the program's close
        looked_ << name;
        const QStringList asked = AskedOnNo([this] {
            QCloseEvent close;
            QApplication::sendEvent(Window().windowHandle(), &close);
            QApplication::processEvents();
        });
        if (!Window().isVisible() || !session::App().session.CurrentUser) {
            faults_ << where + QStringLiteral("the program ended, asked [%1]").arg(asked.join(u'|'));
            return;
        }
        if (asked != ownQuestion)
            faults_ << where + QStringLiteral("should ask [%1], asked [%2]").arg(ownQuestion.join(u'|'), asked.join(u'|'));
        if (!shown || !shown->isVisible())
            faults_ << where + QStringLiteral("closed on No");
        else if (HeldText(*box) != typed)
            faults_ << where + QStringLiteral("lost what was typed");
    }

    QStringList faults_;
    QStringList looked_;
};

TEST_F(ProgramCloseTest, EachWindowHoldingTypedWorkAsksItsOwnQuestionFirstAndNoKeepsTheProgram)
{
    WalkEveryWindow([this](const QString& name, const std::function<void()>& action) { Open(name, action); }, [this] { OpenDemoChart(); },
                    Db(), [this](const QString& control) { Window().Click(control); });
    for (const QString name : {"frmFinal", "frmCharge", "frmRecievable", "frmCashAssessment", "frmRegister", "frmScheduler"})
        EXPECT_TRUE(looked_.contains(name)) << name.toStdString() << " was not looked at: " << looked_.join(u',').toStdString();
    EXPECT_TRUE(faults_.isEmpty()) << faults_.join(u'\n').toStdString();
}

}  // namespace
