// Alt and a letter in a window inside the main window: the window in front answers its own letters, the
// main menu only those the window does not use, and a window behind none.
#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

#include "chart/window/frmFinal.h"
#include "patients/list/PatientListCommands.h"
#include "platform/ui/Mnemonics.h"
#include "session/shared/MdiHost.h"
#include "tests/app/DemoVisitWindows.h"

namespace {
class WindowLettersTest : public wiring_test::DemoVisitWindowsTest {
protected:
    void SetUp() override
    {
        DemoVisitWindowsTest::SetUp();
        QApplication::setActiveWindow(&Window());
        QApplication::processEvents();
    }

    void PickDemoVisit() override
    {
        DemoVisitWindowsTest::PickDemoVisit();
        // What picking a patient in the Patient List enables: the menu's Result Entry, whose letter (S) is
        // the Save buttons'.
        Window().SetMenuEnabled(QStringLiteral("mnuResult"), true);
    }

    QSet<QWidget*> Children()
    {
        QSet<QWidget*> windows;
        for (QMdiSubWindow* frame : Window().MdiArea()->subWindowList())
            if (frame->widget())
                windows.insert(frame->widget());
        return windows;
    }

    static QString Letter(const QKeySequence& key) { return QKeySequence(key[0].key()).toString(); }

    // Alt+letter pressed where the nurse works (the main window active), as a keyboard sends it.
    void PressAlt(const QKeySequence& key)
    {
        QApplication::setActiveWindow(&Window());
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &Window();
        QTest::keyClick(target, key[0].key(), Qt::AltModifier);
    }

    // Every letter of the menu bar that one button of the window also uses: Alt and the letter press that
    // button, twice over, and neither runs the menu's item nor opens its menu.
    void CheckLetters(const QString& name, QWidget& window)
    {
        auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
        if (!frame)
            return;
        Window().MdiArea()->setActiveSubWindow(frame);
        QApplication::processEvents();
        QMenuBar& bar = *Window().menuBar();
        QList<QKeySequence> tried;
        for (QAction* item : bar.actions()) {
            const QKeySequence key = QKeySequence::mnemonic(item->text());
            if (key.isEmpty() || tried.contains(key))
                continue;
            tried << key;
            QList<QAbstractButton*> buttons;
            for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
                if (button->isVisible() && button->isEnabled() && button->shortcut() == key)
                    buttons << button;
            // A letter two controls of the window share moves the focus between them, as Qt does.
            if (buttons.size() != 1 || ui::LetterOwners(window, key).size() != 1)
                continue;
            QAbstractButton* button = buttons.first();
            // What the button runs is the window's own affair, not what is tested here.
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            QObject::disconnect(button, &QAbstractButton::pressed, nullptr, nullptr);
            QObject::disconnect(button, &QAbstractButton::released, nullptr, nullptr);
            QObject::disconnect(button, &QAbstractButton::toggled, nullptr, nullptr);
            int pressed = 0;
            const QAction* ran = nullptr;
            auto pressWatch = QObject::connect(button, &QAbstractButton::pressed, [&] { ++pressed; });
            auto menuWatch = QObject::connect(&bar, &QMenuBar::triggered, [&](QAction* action) { ran = action; });
            const QSet<QWidget*> before = Children();
            const QString what = QStringLiteral("%1 (%2): Alt+%3 for \"%4\"").arg(name, window.windowTitle(), Letter(key), button->text());
            for (int round = 1; round <= 2; ++round) {
                if (!window.isAncestorOf(QApplication::focusWidget()))
                    window.setFocus();
                PressAlt(key);
                QApplication::processEvents();
                const bool menuTook = ran || bar.activeAction() || Children() != before;
                if (menuTook)
                    faults_ << QStringLiteral("%1, press %2: the menu's \"%3\" answered").arg(what).arg(round).arg(item->text());
                if (!pressed) {
                    QStringList others;
                    for (QWidget* owner : ui::LetterOwners(window, key))
                        others << QStringLiteral("%1 %2").arg(QString::fromLatin1(owner->metaObject()->className()), owner->objectName());
                    faults_ << QStringLiteral("%1, press %2: the button was not pressed (the letter's: %3; focus %4)")
                                   .arg(what).arg(round).arg(others.join(u','), QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("none"));
                }
                if (QAction* open = bar.activeAction(); open && open->menu())
                    open->menu()->hide();
                for (QWidget* opened : Children() - before)
                    opened->close();
                if (menuTook || !pressed)
                    break;
            }
            QObject::disconnect(pressWatch);
            QObject::disconnect(menuWatch);
            ++checked_;
        }
    }

    // The letters of every window a command opens inside the main window.
    void LookAt(const QString& name, QWidget& window) override
    {
        if (!Children().contains(&window))
            return;
        looked_ << name;
        CheckLetters(name, window);
    }

    QStringList faults_;
    int checked_ = 0;
    QStringList looked_;
};

TEST_F(WindowLettersTest, EveryWindowAnswersItsOwnLettersBeforeTheMainMenu)
{
    for (const QString& control : wiring_test::Controls())
        if (!wiring_test::kFrameControls.contains(control))
            Open(control, [this, control] { Window().Click(control); });
    // The chart, and the windows of its button bar (Post Charges among them).
    PickDemoVisit();
    Open(QStringLiteral("Chart"), [] { patients::OpenChart(patients::ChartTab::Orders); });
    patients::OpenChart(patients::ChartTab::Orders);
    QApplication::processEvents();
    ASSERT_TRUE(chart::frmFinal::Loaded());
    for (QPushButton* button : chart::frmFinal::Instance().cmdNextPatient)
        if (button->isVisible() && button->isEnabled())
            Open(button->text(), [button] { button->click(); });
    EXPECT_GT(checked_, 5) << looked_.join(u',').toStdString();
    EXPECT_TRUE(faults_.isEmpty()) << faults_.join(u'\n').toStdString();
}

// Two windows of the program's own making: the one in front has "&Save", the one behind "R&efresh" and
// "&Save". The front one saves on Alt+S; the menu's "R&eports" opens on Alt+E, which the front one does
// not use, and the window behind answers neither.
TEST_F(WindowLettersTest, TheMenuAnswersWhatTheWindowInFrontDoesNotUseAndAWindowBehindNothing)
{
    auto makeWindow = [](const QString& title, const QStringList& captions) {
        auto* window = new QWidget;
        window->setWindowTitle(title);
        window->setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(window);
        for (const QString& caption : captions)
            layout->addWidget(new QPushButton(caption, window));
        return window;
    };
    QWidget* behind = makeWindow(QStringLiteral("Behind"), {QStringLiteral("R&efresh"), QStringLiteral("&Save")});
    session::ShowMdiChild(behind);
    QWidget* front = makeWindow(QStringLiteral("Front"), {QStringLiteral("&Save")});
    session::ShowMdiChild(front);
    PickDemoVisit();
    QApplication::processEvents();
    ASSERT_EQ(Window().MdiArea()->activeSubWindow()->widget(), front);

    QStringList pressed;
    for (QWidget* window : {behind, front})
        for (QPushButton* button : window->findChildren<QPushButton*>())
            QObject::connect(button, &QPushButton::pressed, [&pressed, window, button] {
                pressed << window->windowTitle() + u' ' + button->text();
            });
    front->findChild<QPushButton*>()->setFocus();
    PressAlt(QKeySequence(Qt::ALT | Qt::Key_S));
    QApplication::processEvents();
    EXPECT_EQ(pressed, QStringList{QStringLiteral("Front &Save")});

    pressed.clear();
    PressAlt(QKeySequence(Qt::ALT | Qt::Key_E));
    QApplication::processEvents();
    EXPECT_TRUE(pressed.isEmpty()) << pressed.join(u',').toStdString();
    EXPECT_EQ(Window().menuBar()->activeAction(), Window().Menu(QStringLiteral("mnuReports")));
    Window().Submenu(QStringLiteral("mnuReports"))->hide();
    for (QMdiSubWindow* frame : Window().MdiArea()->subWindowList())
        frame->close();
}

}  // namespace
