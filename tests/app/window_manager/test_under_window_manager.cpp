// The program's windows as a window manager frames and places them, on an X screen of 1024x768 of the
// test's own (its CTest entry starts the screen and the window manager): what only a real frame shows, a
// title bar that takes room above a window, and what a window manager does asynchronously.
#include <QApplication>
#include <QScreen>
#include <QTest>

#include "patients/list/PatientPick.h"
#include "er_record/record/frmUpdateERRecord.h"
#include "platform/devices/AgentCharacter.h"
#include "registration/window/frmRegister.h"
#include "tests/app/DemoVisitWindows.h"
#include "tests/support/ReadParts.h"
#include "tests/support/DrawnOver.h"
#include "tests/support/PickKeyForTests.h"

namespace {

// A generous bound for what the window manager does in its own time: framing, placing, activating.
constexpr int kWindowManagerMs = 30000;

class UnderWindowManagerTest : public wiring_test::DemoVisitWindowsTest {
protected:
    void SetUp() override
    {
        DemoVisitWindowsTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run through its CTest entry";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window(), kWindowManagerMs));
    }

    void LookAt(const QString&, QWidget&) override {}

    static QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Waits until the window manager has framed the shown window and the frame lies whole on the screen;
    // answers whether it came to that.
    static bool FramedOnScreen(QWidget& window)
    {
        return QTest::qWaitFor([&window] { return window.frameGeometry() != window.geometry() && Screen().contains(window.frameGeometry()); },
                               kWindowManagerMs);
    }

    static std::string Where(const QRect& frame)
    {
        return QStringLiteral("frame at %1,%2 %3x%4 on a screen of %5x%6")
            .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()).arg(Screen().width()).arg(Screen().height())
            .toStdString();
    }
};

// The registration window opens with its title bar, and the close box on it, on the screen: the window is
// closed through its title bar.
TEST_F(UnderWindowManagerTest, TheRegistrationWindowOpensWithItsTitleBarOnTheScreen)
{
    ui::Script user([](const QString&) {});
    Window().Click(QStringLiteral("Toolbar1.Register"));
    ASSERT_TRUE(frmRegister::Loaded());
    frmRegister& registration = frmRegister::Instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&registration, kWindowManagerMs));
    EXPECT_TRUE(FramedOnScreen(registration)) << Where(registration.frameGeometry());
    registration.close();
}

// The assistant announcing a new discharge notice over the ER record, framed on a small screen: what it draws,
// its speech bubble included, lies over nothing of the record the nurse reads or works ("Time Transferred").
TEST_F(UnderWindowManagerTest, TheAssistantsBubbleLeavesTheErRecordClear)
{
    devices::AgentCharacter::SetVoiceEnabled(false);
    devices::AgentCharacter* merlin = Window().Agent1().Character(QStringLiteral("merlin"));
    ASSERT_NE(merlin, nullptr);
    PickDemoVisit();
    test_support::DrawnOver covered;
    bool looked = false;
    ui::Script user([](const QString&) {});
    user.OnModal(QStringLiteral("frmUpdateERRecord"), [&](QDialog& record) {
        record.show();
        record.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&record, kWindowManagerMs));
        ASSERT_TRUE(FramedOnScreen(record)) << Where(record.frameGeometry());
        // The record takes the keys from the Patient List the visit was picked in, as the window manager
        // activates it in its own time; the assistant stands by the window that holds them.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&record, kWindowManagerMs));
        merlin->Show();
        merlin->Play(QStringLiteral("announce"));
        merlin->Speak(QStringLiteral("You have discharge notice."));
        QApplication::processEvents();
        covered = test_support::PartsDrawnOver(*merlin, test_support::ReadParts(record), merlin->Bubble());
        looked = true;
        merlin->Stop();
        merlin->Hide();
    });
    frmUpdateERRecord::ShowFor(patients::PickedStay(PickKeyForTests()));
    ASSERT_TRUE(looked) << user.Boxes().value(0).text.toStdString();
    EXPECT_TRUE(covered.byFigure.isEmpty()) << covered.byFigure.join(u'\n').toStdString();
    EXPECT_TRUE(covered.byBubble.isEmpty()) << covered.byBubble.join(u'\n').toStdString();
}

}  // namespace
