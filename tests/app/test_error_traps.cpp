// A failure that reaches no trap of a window's own does not end the program: the discharge instruction
// sheet from the toolbar on a server that does not answer shows the standard error box in place of the
// window, and the main window goes on.
#include <QPushButton>

#include "discharge_instructions/sheet/frmDCRInstructionMedicationSheetNew.h"
#include "session/alerts/ctrToolBar01.h"
#include "session/core/FormInstance.h"
#include "tests/app/WiredProgram.h"
#include "tests/support/FailingStatements.h"

namespace {

using ErrorTrapsTest = wiring_test::WiredProgramTest;
using SheetInstance = session::FormInstance<frmDCRInstructionMedicationSheetNew>;

TEST_F(ErrorTrapsTest, TheSheetFromTheToolbarOnAFailingServerShowsTheErrorBoxInPlaceOfTheWindow)
{
    Window().show();
    Ui().Answer(ui::Button::Ok);
    {
        FailingStatements failing(Db(), QStringLiteral("sp_Nurse_Get_Patient_ForDischargeInstructions"));
        Window().ToolbarControl()->cmdDcrInstructions->click();
        Window().RunTimerNow(QStringLiteral("tmrDCRInstructions"));
        EXPECT_GE(failing.Failures(), 2);
    }
    // One click, one box: the poll the click asks for after the window fails on the same server and says
    // nothing more, nor does the timer's next tick while it still fails.
    ASSERT_EQ(BoxTexts().size(), 1) << BoxTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(BoxTexts().first(), FailingStatements::Text() + QStringLiteral("\n\nPlease notify your IT department."));
    EXPECT_FALSE(Ui().ModalsRun().contains(QStringLiteral("frmDCRInstructionMedicationSheetNew")));
    EXPECT_FALSE(SheetInstance::Loaded()) << "a sheet half loaded would open as it was at the next click";
    EXPECT_TRUE(Window().isVisible());

    // The server answers again: the next click opens the sheet on its list.
    Ui().OnModal(QStringLiteral("frmDCRInstructionMedicationSheetNew"), [](QDialog& sheet) { sheet.reject(); });
    Window().ToolbarControl()->cmdDcrInstructions->click();
    EXPECT_TRUE(Ui().ModalsRun().contains(QStringLiteral("frmDCRInstructionMedicationSheetNew")));
    EXPECT_FALSE(SheetInstance::Loaded());
}

}  // namespace
