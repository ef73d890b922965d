// The status bar's lock-key panels follow the keys, and the one-copy lock belongs to one user.
#include <QDir>
#include <QFileInfo>

#include "platform/ui/LockKeys.h"
#include "session/mainwindow/StartUp.h"
#include "session/mainwindow/StbEr.h"
#include "tests/support/ErTest.h"

namespace {

using LockTest = ErTest;

TEST(LockKeys, TheKeyboardLightsReadAsCapsAndNumLock)
{
    const struct {
        unsigned mask;
        ui::LockKeyState state;
    } cases[] = {
        {0x0, {false, false}}, {0x1, {true, false}}, {0x2, {false, true}}, {0x3, {true, true}}, {0x4, {false, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::LockKeysFromLedMask(c.mask), c.state) << c.mask;
}

TEST(LockKeys, ThePanelsShowWhichLocksAreOn)
{
    session::StbEr bar;
    bar.ShowLockKeys({true, false});
    EXPECT_TRUE(bar.Panel(4)->isEnabled());
    EXPECT_FALSE(bar.Panel(5)->isEnabled());
    bar.ShowLockKeys({false, true});
    EXPECT_FALSE(bar.Panel(4)->isEnabled());
    EXPECT_TRUE(bar.Panel(5)->isEnabled());
    EXPECT_EQ(bar.Panel(4)->text(), QStringLiteral("CAPS"));
    EXPECT_EQ(bar.Panel(5)->text(), QStringLiteral("NUM"));
}

// On a machine that several people use at once, one person's running copy never refuses another's.
TEST_F(LockTest, EachUserHasTheirOwnOneCopyLock)
{
    session::SingleInstance ana(session::SingleInstance::LockPathFor(ProgramFolder(), QStringLiteral("ana")));
    session::SingleInstance ben(session::SingleInstance::LockPathFor(ProgramFolder(), QStringLiteral("ben")));
    EXPECT_FALSE(session::RefuseSecondInstance(ana));
    EXPECT_FALSE(session::RefuseSecondInstance(ben));

    session::SingleInstance anaAgain(session::SingleInstance::LockPathFor(ProgramFolder(), QStringLiteral("ana")));
    Ui().Answer(ui::Button::Ok);
    EXPECT_TRUE(session::RefuseSecondInstance(anaAgain));

    EXPECT_EQ(QFileInfo(session::SingleInstance::LockPathFor(ProgramFolder(), QStringLiteral("../a/b"))).absolutePath(),
              QDir(ProgramFolder()).absolutePath())
        << "a user name cannot lead the lock out of its folder";
    EXPECT_TRUE(session::SingleInstance::DefaultLockPath().contains(qEnvironmentVariable("USER")));
}

}  // namespace
