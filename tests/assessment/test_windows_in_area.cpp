// The assessment windows as the main window shows them: in its area with a title bar, at their own size or
// maximized, whatever the window in front was, and keeping their size when a slip's preview comes in front;
// and the lists showing each line's whole date.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "assessment/clinical/frmAssessmentClinical.h"
#include "assessment/core/AssessmentSlip.h"
#include "session/shared/MdiHost.h"
#include "tests/assessment/WalkInFixture.h"

namespace {

class AssessmentWindowsInArea : public WalkInTest {
protected:
    void SetUp() override
    {
        WalkInTest::SetUp();
        area = std::make_unique<QMdiArea>();
        area->resize(1400, 900);
        area->show();
        session::SetMdiArea(area.get());
        // The chart the nurse came from, maximized.
        auto* chart = new QWidget;
        chart->setAttribute(Qt::WA_DeleteOnClose);
        area->addSubWindow(chart)->showMaximized();
    }
    void TearDown() override
    {
        assessment::frmAssessmentClinical::Unload();
        WalkInTest::TearDown();
        session::SetMdiArea(nullptr);
        area.reset();
    }
    static QMdiSubWindow* FrameOf(QWidget& window) { return qobject_cast<QMdiSubWindow*>(window.parentWidget()); }
    QSize Room() const { return area->viewport()->size(); }
    void PreviewSlip() { assessment::PrintWalkInSlip({"C1T", "DELA PAZ, MARIO", FixedNow(), "ER"}, "Print Assessment Slip"); }

    std::unique_ptr<QMdiArea> area;
};

// The cash window opens as every other window of the area does: over a chart of normal size at its own size
// with its title bar, kept under the slip's preview; over the maximized chart as a window the area shows
// through its host does (it made itself normal, and the chart and the Patient List with it).
TEST_F(AssessmentWindowsInArea, TheCashWindowOpensAsTheAreasOtherWindowsDoAndKeepsItsSizeUnderTheSlipPreview)
{
    QMdiSubWindow* chartFrame = area->subWindowList().first();
    chartFrame->showNormal();
    assessment::frmCashAssessment& cash = CashAssessmentTest::Open();
    QMdiSubWindow* frame = FrameOf(cash);
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_EQ(cash.size(), QSize(1100, 760));
    EXPECT_TRUE(QRect(QPoint(0, 0), Room()).contains(frame->geometry()));
    const QRect before = frame->geometry();
    PreviewSlip();
    EXPECT_EQ(frame->geometry(), before);
    EXPECT_FALSE(frame->isMaximized());
    assessment::frmCashAssessment::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Another window of the area, of the same size, opened over the maximized chart.
    const auto overMaximizedChart = [&](const std::function<QWidget&()>& open) {
        chartFrame->showMaximized();
        area->setActiveSubWindow(chartFrame);
        QWidget& window = open();
        QMdiSubWindow* opened = FrameOf(window);
        const std::pair<bool, bool> seen{opened && opened->isMaximized(), chartFrame->isMaximized()};
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return seen;
    };
    const auto other = overMaximizedChart([]() -> QWidget& {
        auto* window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->resize(1100, 760);
        session::ShowMdiChild(window);
        return *window;
    });
    const auto cashSeen = overMaximizedChart([this]() -> QWidget& {
        Ui().Answer(ui::Button::Yes);  // to its question when it is closed below
        return CashAssessmentTest::Open();
    });
    EXPECT_EQ(cashSeen, other) << "(its frame maximized, the chart's)";
}

// The windows opened to type lines take the keys in their grid's entry box as they open.
TEST_F(AssessmentWindowsInArea, TheClinicalWindowTakesTheKeysInItsGridAsItOpens)
{
    Ui().OnModal(QStringLiteral("frmAssessmentClinical"), [](QDialog& window) {
        window.show();
        auto& clinical = static_cast<assessment::frmAssessmentClinical&>(window);
        EXPECT_EQ(clinical.focusWidget(), clinical.entry->txtEntry);
        window.hide();
    });
    assessment::OpenClinicalAssessment(departments_, QStringLiteral("ER"), HeaderOf(idNum));
}

TEST_F(AssessmentWindowsInArea, TheWalkInWindowOpensMaximizedAndKeepsTheWholeAreaUnderTheSlipPreview)
{
    assessment::frmAssessmentEntry& walkIn = Open();
    QMdiSubWindow* frame = FrameOf(walkIn);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(frame->size(), Room());
    PreviewSlip();
    EXPECT_EQ(frame->size(), Room());
}

TEST_F(AssessmentWindowsInArea, EachListShowsALinesWholeDate)
{
    const QDateTime when(QDate(2026, 12, 14), QTime(9, 5, 30));
    for (const char* account : {"visit", "CASH"})
        InsertRow("BILLING..tbCashAssessment",
                  {{"AssessNum", "ER77"}, {"IDNum", QLatin1String(account) == QLatin1String("CASH") ? QStringLiteral("CASH") : idNum},
                   {"PatientName", "DELA PAZ, MARIO"}, {"RevenueID", "ER"}, {"ItemID", "E001"}, {"Description", "SUTURING, SIMPLE"},
                   {"Quantity", 1}, {"Amount", 800}, {"UserID", "ERNURSE"}, {"TransDate", when}, {"StationID", "ER"}});
    const struct {
        const char* what;
        std::function<assessment::AssessmentControls&()> open;
    } windows[] = {
        {"cash", [this]() -> assessment::AssessmentControls& { return CashAssessmentTest::Open(); }},
        {"clinical",
         [this]() -> assessment::AssessmentControls& {
             auto& form = assessment::frmAssessmentClinical::Instance();
             form.Prepare(departments_, QStringLiteral("ER"), HeaderOf(idNum));
             return form;
         }},
        {"walk-in", [this]() -> assessment::AssessmentControls& { return Open(); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.what);
        assessment::AssessmentControls& c = w.open();
        ASSERT_GE(c.assessmentList->PostedRows(), 1);
        const QString shown = c.assessmentList->index(0, assessment::list::Date).data().toString();
        EXPECT_TRUE(shown.contains("09:05:30")) << qPrintable(shown);
        EXPECT_GT(c.mshflexList->columnWidth(assessment::list::Date), c.mshflexList->fontMetrics().horizontalAdvance(shown));
    }
}

}  // namespace
