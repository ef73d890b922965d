// The program's windows as a window manager frames and places them, on an X screen of 1024x768 of the
// test's own (its CTest entry starts the screen and the window manager): what only a real frame shows, a
// title bar that takes room above a window, and what a window manager does asynchronously.
#include <QApplication>
#include <QScreen>
#include <QTest>

#include "registration/window/frmRegister.h"
#include "tests/app/DemoVisitWindows.h"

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

}  // namespace
