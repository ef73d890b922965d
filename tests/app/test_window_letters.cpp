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
#include <QShortcutEvent>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include "chart/window/frmFinal.h"
#include "patients/list/PatientListCommands.h"
#include "platform/ui/Mnemonics.h"
#include "session/shared/MdiHost.h"
#include "tests/app/DemoVisitWindows.h"

namespace {

QWidget* MakeWindow(const QString& title, const QStringList& captions)
{
    auto* window = new QWidget;
    window->setWindowTitle(title);
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(window);
    for (const QString& caption : captions)
        layout->addWidget(new QPushButton(caption, window));
    return window;
}

class WindowLettersTest : public wiring_test::DemoVisitWindowsTest {
protected:
    void SetUp() override
    {
        DemoVisitWindowsTest::SetUp();
        QApplication::setActiveWindow(&Window());
        QApplication::processEvents();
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
    Open(QStringLiteral("Chart"), [this] { OpenDemoChart(); });
    OpenDemoChart();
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
    // The patient picked first, as the nurse does before she opens windows on him.
    PickDemoVisit();
    QWidget* behind = MakeWindow(QStringLiteral("Behind"), {QStringLiteral("R&efresh"), QStringLiteral("&Save")});
    session::ShowMdiChild(behind);
    QWidget* front = MakeWindow(QStringLiteral("Front"), {QStringLiteral("&Save")});
    session::ShowMdiChild(front);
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

// A letter handed to a control of a window behind (Qt's shortcut map hands a window's letters to it only
// while the keys are inside it, so this comes as Qt would send it): the control is not pressed, and the
// menu bar's item of that letter answers instead, its menu opened or, an item without one, run.
TEST_F(WindowLettersTest, AWindowBehindsLetterGoesToTheMenuBarItemOfThatLetter)
{
    struct Case {
        const char* caption;  // the window behind's button
        Qt::Key letter;
        const char* item;  // the menu bar's item of that letter
    };
    for (const Case& c : {Case{"R&efresh", Qt::Key_E, "mnuReports"}, Case{"&List", Qt::Key_L, "mnuListDischargeNotice"}}) {
        SCOPED_TRACE(c.caption);
        PickDemoVisit();
        QWidget* behind = MakeWindow(QStringLiteral("Behind"), {QString::fromLatin1(c.caption)});
        session::ShowMdiChild(behind);
        QWidget* front = MakeWindow(QStringLiteral("Front"), {QStringLiteral("&Save")});
        session::ShowMdiChild(front);
        QApplication::processEvents();
        front->findChild<QPushButton*>()->setFocus();
        auto* button = behind->findChild<QPushButton*>();
        int buttonPressed = 0;
        QObject::connect(button, &QPushButton::pressed, [&buttonPressed] { ++buttonPressed; });
        QAction* item = Window().Menu(QString::fromLatin1(c.item));
        ASSERT_NE(item, nullptr);
        int ran = 0;
        QObject::connect(item, &QAction::triggered, [&ran] { ++ran; });
        ui::Script user([](const QString&) {});

        QShortcutEvent handed(button->shortcut(), 0, true);
        QCoreApplication::sendEvent(button, &handed);
        QApplication::processEvents();

        EXPECT_EQ(buttonPressed, 0);
        if (item->menu()) {
            EXPECT_EQ(Window().menuBar()->activeAction(), item);
            item->menu()->hide();
        } else {
            EXPECT_EQ(ran, 1);
        }
        Window().menuBar()->setActiveAction(nullptr);
        for (QMdiSubWindow* frame : Window().MdiArea()->subWindowList())
            frame->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The window in front answers the letters of its tabs, and not those of its disabled controls, which the
// menu answers as though the window had none.
TEST_F(WindowLettersTest, TheWindowInFrontAnswersItsTabsLettersButNotItsDisabledControls)
{
    PickDemoVisit();
    auto* front = new QWidget;
    front->setWindowTitle(QStringLiteral("Front"));
    front->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(front);
    auto* tabs = new QTabWidget(front);
    tabs->addTab(new QWidget, QStringLiteral("&One"));
    tabs->addTab(new QWidget, QStringLiteral("R&eview"));  // the letter of the menu's "R&eports"
    layout->addWidget(tabs);
    auto* result = new QPushButton(QStringLiteral("Re&sult"), front);  // the letter of the menu's "Re&sult Entry"
    result->setEnabled(false);
    layout->addWidget(result);
    session::ShowMdiChild(front);
    QApplication::processEvents();
    QAction* resultEntry = Window().Menu(QStringLiteral("mnuResult"));
    ASSERT_EQ(resultEntry->menu(), nullptr);
    int ran = 0;
    QObject::connect(resultEntry, &QAction::triggered, [&ran] { ++ran; });
    ui::Script user([](const QString&) {});

    // Twice over, whichever of the tab bar and the menu bar Qt hands the letter to.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        tabs->setCurrentIndex(0);
        tabs->setFocus();
        PressAlt(QKeySequence(Qt::ALT | Qt::Key_E));
        QApplication::processEvents();
        EXPECT_EQ(tabs->currentIndex(), 1);
        EXPECT_EQ(Window().menuBar()->activeAction(), nullptr);
        if (QAction* open = Window().menuBar()->activeAction(); open && open->menu())
            open->menu()->hide();
        Window().menuBar()->setActiveAction(nullptr);
    }

    tabs->setFocus();
    PressAlt(QKeySequence(Qt::ALT | Qt::Key_S));
    QApplication::processEvents();
    EXPECT_EQ(ran, 1);
    Window().menuBar()->setActiveAction(nullptr);
    for (QMdiSubWindow* frame : Window().MdiArea()->subWindowList())
        frame->close();
}

}  // namespace
