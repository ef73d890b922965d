// The Inquiry menu's fluid sheet and personal information card, as their commands open them.
#include "bedside/BedsideCommands.h"
#include "bedside/inquiry/frmInfo.h"
#include "session/shared/MenuCommands.h"
#include "tests/bedside/BedsideFixture.h"

TEST_F(BedsideTest, WithoutAPatientListRowBothCommandsShowTheErrorBoxAndNoWindow)
{
    bedside::WireBedsideCommands();
    for (const char* command : {"mnuFluidIO", "mnuInfo"}) {
        SCOPED_TRACE(command);
        const int boxes = int(BoxTexts().size());
        Ui().Answer(ui::Button::Ok);
        session::WiredCommand(QLatin1String(command))();
        ASSERT_EQ(BoxTexts().size(), boxes + 1);
        EXPECT_TRUE(BoxTexts().last().endsWith(QStringLiteral("Please notify your IT department.")));
    }
    EXPECT_TRUE(Ui().ModalsRun().isEmpty());
}
