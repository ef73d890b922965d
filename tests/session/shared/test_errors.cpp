// The standard error box and the trap every data handler runs in.
#include "platform/db/DbError.h"
#include "session/core/Errors.h"
#include "tests/support/ErTest.h"

namespace {

using ErrorBoxTest = ErTest;

TEST_F(ErrorBoxTest, TrappedDatabaseErrorShowsTheServersTextInTheStandardBox)
{
    Ui().Answer(ui::Button::Ok);
    const bool finished = modGlobals::Trap([&] { Db().Open(QStringLiteral("SELECT x FROM STATION..tbNoSuchTable")); });
    EXPECT_FALSE(finished);
    ASSERT_EQ(Ui().Boxes().size(), 1);
    const ui::BoxRecord& box = Ui().Boxes()[0];
    EXPECT_EQ(box.title, "Notification");
    EXPECT_EQ(box.icon, ui::Icon::Information);
    EXPECT_EQ(box.buttons, ui::Buttons::OkOnly);
    EXPECT_EQ(box.text, "Invalid object name 'STATION..tbNoSuchTable'.\n\nPlease notify your IT department.");
}

TEST_F(ErrorBoxTest, BodyThatFinishesShowsNothing)
{
    int ran = 0;
    EXPECT_TRUE(modGlobals::Trap([&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

}  // namespace
