// The assistant over the windows a nurse reads all shift, as the program opens them: what it draws, its
// figure and its bubble, lies over no control and nothing written of the window with the keys; and a
// nurse who drags it elsewhere finds it there after. This program runs on an offscreen screen of the size
// its CMake entry gives (1024x768 and 1600x1000).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextEdit>
#include <iostream>

#include "patients/list/PatientPick.h"
#include "chart/window/frmFinal.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "er_record/record/frmUpdateERRecord.h"
#include "operating_room/OperatingRoomGlobals.h"
#include "operating_room/record/frmChart.h"
#include "patients/list/PatientListCommands.h"
#include "patients/list/PatientPick.h"
#include "patients/list/frmSearch.h"
#include "platform/devices/AgentCharacter.h"
#include "session/settings/HospitalSettings.h"
#include "tests/app/DemoVisitWindows.h"
#include "tests/support/ReadParts.h"
#include "tests/support/DrawnOver.h"
#include "tests/support/PickKeyForTests.h"

namespace {

class AssistantOverWindowsTest : public wiring_test::DemoVisitWindowsTest {
protected:
    void SetUp() override
    {
        DemoVisitWindowsTest::SetUp();
        devices::AgentCharacter::SetVoiceEnabled(false);
        merlin_ = Window().Agent1().Character(QStringLiteral("merlin"));
        ASSERT_NE(merlin_, nullptr);
    }

    void TearDown() override
    {
        devices::AgentCharacter::SetVoiceEnabled(true);
        CloseAll();
        DemoVisitWindowsTest::TearDown();
    }

    // Gives the window the keys, as a nurse who clicks into its first box, and lets the assistant announce
    // and speak over it; then notes what it draws over.
    void LookAt(const QString& name, QWidget& window) override
    {
        if (asShown_) {
            // Where the assistant already on show stands once the program is idle, nothing moved by the test.
            QApplication::processEvents();
            for (const QString& part : test_support::PartsDrawnOver(*merlin_, test_support::ReadParts(window)).byFigure)
                coveredByFigure_ << QStringLiteral("%1, the assistant at %2,%3: %4").arg(name).arg(merlin_->x()).arg(merlin_->y()).arg(part);
            checked_ << name;
            return;
        }
        if (!window.isVisible())
            window.show();
        if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget()))
            Window().MdiArea()->setActiveSubWindow(frame);
        window.activateWindow();
        if (!window.isAncestorOf(QApplication::focusWidget()))
            window.nextInFocusChain()->setFocus();
        QApplication::processEvents();
        merlin_->Show();
        merlin_->Play(QStringLiteral("announce"));
        merlin_->Speak(QStringLiteral("You have discharge notice."));
        QApplication::processEvents();
        const QString where = QStringLiteral("%1 (%2), the assistant at %3,%4: ")
                                  .arg(name, window.windowTitle()).arg(merlin_->x()).arg(merlin_->y());
        const test_support::DrawnOver covered = test_support::PartsDrawnOver(*merlin_, test_support::ReadParts(window), merlin_->Bubble());
        for (const QString& part : covered.byFigure)
            coveredByFigure_ << where + part;
        for (const QString& part : covered.byBubble)
            coveredByBubble_ << where + part;
        const QString folder = qEnvironmentVariable("ER_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            // The screen as the nurse sees it: the main window, the window in front, the assistant.
            QImage shown(QGuiApplication::primaryScreen()->size(), QImage::Format_RGB32);
            shown.fill(Qt::black);
            QPainter painter(&shown);
            painter.drawImage(Window().geometry().topLeft(), Window().grab().toImage());
            if (!qobject_cast<QMdiSubWindow*>(window.parentWidget()))
                painter.drawImage(window.geometry().topLeft(), window.grab().toImage());
            painter.drawImage(merlin_->pos(), merlin_->grab().toImage());
            painter.end();
            shown.save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(checked_.size() + 1).arg(name)));
        }
        placed_ << merlin_->pos();
        merlin_->Stop();
        checked_ << name;
    }

    chart::frmFinal& Chart()
    {
        OpenDemoChart();
        return chart::frmFinal::Instance();
    }

    devices::AgentCharacter* merlin_ = nullptr;
    bool asShown_ = false;  // the look leaves the assistant where it stands
    QStringList coveredByFigure_;
    QStringList coveredByBubble_;
    QStringList checked_;
    QList<QPoint> placed_;  // where the assistant stood over each window checked
};

TEST_F(AssistantOverWindowsTest, DrawsOverNothingANurseReadsInTheWindowsSheWorksIn)
{
    Open(QStringLiteral("PostCharges"), [this] { Chart().cmdNextPatient_Click(5); });
    Open(QStringLiteral("CashAssessment"), [this] {
        chart::frmFinal& chart = Chart();
        session::SiteSettings().isAllowERCashIfPostCharge = true;  // the demo visit is charged, not paid in cash
        chart.cmdNextPatient_Click(7);
    });
    Open(QStringLiteral("UpdateERRecord"), [] { frmUpdateERRecord::ShowFor(patients::PickedStay(PickKeyForTests())); });
    Open(QStringLiteral("OperationRecord"), [] {
        operating_room::OperatingRoom().CurrentOperatingNum = QStringLiteral("0");  // a new operation
        operating_room::frmChart::Open(patients::PickedStay(PickKeyForTests()));
    });
    Open(QStringLiteral("DischargeOrder"), [this] {
        session::StayValues stay;
        stay.IdNum = idNum_;
        frmHBPSCaseRate::Open(stay, QStringLiteral("DELA CRUZ, MARIA SANTOS"));
    });
    CloseAll();  // the chart, behind the windows it opened, and the Patient List the visit was picked in
    // The Patient List opened anew and switched to its in-patients: it acts on no visit, so none is picked.
    Watch(QStringLiteral("InPatientList"), [] {
        patients::ShowPatientList();
        QApplication::processEvents();
        frmSearch::Instance(PickKeyForTests()).optPatientType[0]->click();
    });
    // The six windows, and the chart behind Post Charges and the cash assessment.
    EXPECT_EQ(checked_.size(), 8) << checked_.join(u',').toStdString() << "\n" << said_.join(u'\n').toStdString();
    // The figure, there all the time, is smaller where a window leaves no room for it whole, and covers
    // nothing. On a screen of 1024x768 these two windows leave no blank part as large as the bubble: there,
    // for the few seconds it speaks, the bubble covers the least it can.
    EXPECT_TRUE(coveredByFigure_.isEmpty()) << coveredByFigure_.join(u'\n').toStdString();
    static const QStringList noRoomForTheBubbleAt1024 = {QStringLiteral("PostCharges"), QStringLiteral("DischargeOrder")};
    QStringList faults;
    for (const QString& fault : std::as_const(coveredByBubble_)) {
        const QString window = fault.section(u' ', 0, 0);
        if (QGuiApplication::primaryScreen()->size().width() >= 1600 || !noRoomForTheBubbleAt1024.contains(window))
            faults << fault;
        else
            std::cout << "no room for the bubble at 1024x768: " << fault.toStdString() << "\n";
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The assistant is on show, announcing, when the nurse opens Post Charges, which fills its posted charges
// after it has taken the keys: once the program is idle again it stands over none of them.
TEST_F(AssistantOverWindowsTest, TakesItsPlaceOverAWindowOnceTheWindowIsFilled)
{
    chart::frmFinal& chart = Chart();
    merlin_->Show();
    merlin_->Play(QStringLiteral("announce"));
    QApplication::processEvents();
    asShown_ = true;
    Open(QStringLiteral("PostCharges"), [&chart] { chart.cmdNextPatient_Click(5); });
    EXPECT_EQ(checked_, QStringList{QStringLiteral("PostCharges")}) << said_.join(u'\n').toStdString();
    EXPECT_TRUE(coveredByFigure_.isEmpty()) << coveredByFigure_.join(u'\n').toStdString();
}

// The nurse drags the assistant off what she reads: it stands where she put it when the next window takes
// the keys and when it announces again.
TEST_F(AssistantOverWindowsTest, StandsWhereTheNurseDraggedIt)
{
    PickDemoVisit();
    patients::ShowPatientList();
    QApplication::processEvents();
    merlin_->Show();
    QApplication::processEvents();
    const QPoint from = merlin_->pos();
    const QPoint robe(200, 230);  // on the figure's robe
    const QPoint to = QGuiApplication::primaryScreen()->availableGeometry().center() - robe;
    const auto send = [this](QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(merlin_->mapFromGlobal(global)), QPointF(global), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(merlin_, &event);
    };
    send(QEvent::MouseButtonPress, from + robe, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, (from + to) / 2 + robe, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, to + robe, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to + robe, Qt::LeftButton, Qt::NoButton);
    ASSERT_NE(from, to);
    EXPECT_EQ(merlin_->pos(), to);

    // Other windows take the keys, and the assistant announces and speaks again over each.
    Open(QStringLiteral("PostCharges"), [this] { Chart().cmdNextPatient_Click(5); });
    Open(QStringLiteral("UpdateERRecord"), [] { frmUpdateERRecord::ShowFor(patients::PickedStay(PickKeyForTests())); });
    EXPECT_GE(checked_.size(), 2) << said_.join(u'\n').toStdString();
    EXPECT_EQ(merlin_->pos(), to);
    for (qsizetype i = 0; i < placed_.size(); ++i)
        EXPECT_EQ(placed_[i], to) << "over " << checked_[i].toStdString();
}

}  // namespace
