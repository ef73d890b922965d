#pragma once
#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "platform/devices/Sounds.h"
#include "session/alerts/MainAlerts.h"
#include "session/alerts/ctrToolBar01.h"
#include "tests/session/mainwindow/MainWindowFixture.h"

// The main window's alerts over a test hospital, their timers driven by hand: a test runs a tick with
// Tick("tmrLBAbnormal") and reads what shows. No timer is left to fire by itself.
namespace alerts_test {

class AlertsTest : public startup_test::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        sounds_ = std::make_unique<devices::SoundRecording>();
    }
    void TearDown() override
    {
        sounds_.reset();
        MainWindowTest::TearDown();
    }

    session::MainAlerts& Alerts() { return Window().Alerts(); }
    session::ctrToolBar01& Control() { return *Window().ToolbarControl(); }
    const QStringList& SoundsPlayed() const { return sounds_->Played(); }

    // Runs the tick of a main-window timer; "ctr." before the name, of the toolbar control's.
    void Tick(const QString& timer)
    {
        if (timer.startsWith(QLatin1String("ctr.")))
            Control().RunTimerNow(timer.mid(4));
        else
            Window().RunTimerNow(timer);
    }
    bool Active(const QString& timer) { return Window().Timer(timer)->isActive(); }

    // A visit in the ER now, with the final discharge order sent when asked.
    QString AddCurrentVisit(bool finalOrderSent = false)
    {
        const QString idNum = build::AddErVisit(Db());
        if (finalOrderSent)
            InsertRow(QStringLiteral("STATION..tbNurseDischargeNotice"),
                      {{"IDNUM", idNum}, {"HOSPNUM", QString()}, {"NoticeDate", FixedNow()}, {"RECORDSTATUS", "F"}});
        return idNum;
    }
    // A discharge notice waiting for the ER: an admission with its discharge order sent final.
    QString AddDischargeNotice()
    {
        const QString idNum = build::AddAdmission(Db());
        InsertRow(QStringLiteral("STATION..tbNurseDischargeNotice"), {{"IDNUM", idNum}, {"RECORDSTATUS", "F"}});
        return idNum;
    }

private:
    std::unique_ptr<devices::SoundRecording> sounds_;
};

}  // namespace alerts_test
