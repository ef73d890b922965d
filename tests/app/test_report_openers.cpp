// The Reports menu's opener of another subsystem's window, as the program plugs it in.
#include "app/ProgramWiring.h"
#include "discharge_order/dialogs/frmCSFDoctors.h"
#include "platform/server/EmbeddedServer.h"
#include "session/shared/MenuCommands.h"
#include "tests/support/ErTest.h"

namespace {

class ReportOpenersTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        server::LoadDemoData(Db());
        app::WireProgram();
    }
};

// PhilHealth CSF Template opens the doctors' window for the template with the doctors, not the complete
// form.
TEST_F(ReportOpenersTest, TheClaimSignatureTemplateAsksForItsDoctors)
{
    ui::Script user([](const QString& unscripted) { ADD_FAILURE() << unscripted.toStdString(); });
    qint16 mode = 0;
    user.OnModal(QStringLiteral("frmCSFDoctors"), [&](QDialog& window) {
        mode = static_cast<frmCSFDoctors&>(window).Mode;
        window.reject();
    });
    const session::Command command = session::WiredCommand(QStringLiteral("mnuCSFTemplate"));
    ASSERT_TRUE(command);
    command();
    EXPECT_EQ(mode, 1);
    EXPECT_TRUE(user.PendingModals().isEmpty()) << "the window was not shown";
    EXPECT_TRUE(user.Boxes().isEmpty());
}

}  // namespace
