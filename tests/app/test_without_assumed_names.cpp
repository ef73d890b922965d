// The program on a hospital's server that holds none of the tables and columns it assumes beyond those the
// hospital's databases are documented to hold (assumed_names.txt): it signs in and lists its patients, and
// every command of its menus and toolbar, the chart and the windows of the chart's buttons, run on a demo
// visit picked in the list, and every poll of the main window, either do their work or say in one message
// which table or column the server lacks. None passes on the server's raw failure.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "chart/window/frmFinal.h"
#include "patients/list/PatientListCommands.h"
#include "platform/ui/Script.h"
#include "session/alerts/AlertTimers.h"
#include "session/alerts/ctrToolBar01.h"
#include "tests/app/DemoVisitWindows.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

class WithoutAssumedNamesTest : public wiring_test::StrippedServerVisitWindowsTest {
protected:
    void SetUp() override
    {
        StrippedServerVisitWindowsTest::SetUp();
        // The polls tick on their clocks, not on a command: each is run once below, at a known point.
        for (QTimer* timer : Window().findChildren<QTimer*>())
            timer->stop();
    }
    void LookAt(const QString& name, QWidget&) override { opened_ << name; }

    QStringList opened_;
};

TEST_F(WithoutAssumedNamesTest, EveryCommandOnAVisitWorksOrSaysWhatTheServerLacks)
{
    for (const QString& control : wiring_test::Controls())
        if (!wiring_test::kFrameControls.contains(control))
            Open(control, [this, control] { Window().Click(control); });
    Open(QStringLiteral("Chart"), [this] { OpenDemoChart(); });
    {
        // The chart again, left open for its buttons.
        ui::Script user([](const QString&) {});
        OpenDemoChart();
        for (const ui::BoxRecord& box : user.Boxes())
            said_ << QStringLiteral("Chart: ") + box.text;
    }
    if (chart::frmFinal::Loaded())
        for (QPushButton* button : chart::frmFinal::Instance().cmdNextPatient)
            if (button->isVisible() && button->isEnabled())
                Open(button->text(), [button] { button->click(); });
    CloseAll();
    // Every poll of the main window and its toolbar, once.
    for (const session::AlertTimer& timer : session::AlertTimers())
        if (timer.poll) {
            const QString name = QLatin1String(timer.name);
            Watch(name, [this, &timer, name] {
                if (timer.owner == session::TimerOwner::ToolbarControl)
                    Window().ToolbarControl()->RunTimerNow(name);
                else
                    Window().RunTimerNow(name);
            });
        }

    const QStringList raw = build::RawNameFailures(said_);
    EXPECT_TRUE(raw.isEmpty()) << raw.join(u'\n').toStdString();
    EXPECT_TRUE(std::any_of(said_.cbegin(), said_.cend(), build::SaysAssumedNameMissing)) << said_.join(u'\n').toStdString();
    EXPECT_GT(opened_.size(), 20) << said_.join(u'\n').toStdString();
}

}  // namespace
