// The chart among the main window's child windows, as the program wires them: opened again from the
// Patient List it is the one chart brought to the front, and a window opened from it gives it back when
// it closes.
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>

#include "app/ProgramWiring.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "charges/window/frmCharge.h"
#include "chart/window/frmFinal.h"
#include "patients/list/PatientListCommands.h"
#include "platform/server/EmbeddedServer.h"
#include "session/core/ProgramState.h"
#include "tests/app/WiredProgram.h"
#include "tests/patients/PatientListFixture.h"
#include "tests/support/PickKeyForTests.h"

namespace {

class ChartWindowsTest : public wiring_test::WiredAreaTest {
protected:
    void SetUp() override
    {
        WiredAreaTest::SetUp();
        // The fixture's stand-in patient component only records its connection; the chart reads the
        // visit through it, so it gets the test's hospital.
        QString server;
        ASSERT_TRUE(session::App().components.PatientSearch(PickKeyForTests())->PersonFinder::clsPatientSearch::InitConnection(&Db(), server));
        Window().show();
        const QString hospNum =
            Db().Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {idNum_}).Text(0);
        auto& patient = session::App().patient;
        patient.CurrentPatient(PickKeyForTests()).IdNum = idNum_;
        patient.CurrentPatient(PickKeyForTests()).HospNum = hospNum;
        patient.ChartPatient(PickKeyForTests()) = {idNum_, hospNum};
    }

    // The frames of the main window's area holding the window; every frame must hold one.
    int FramesOf(QWidget* window)
    {
        int frames = 0;
        for (QMdiSubWindow* frame : Window().MdiArea()->subWindowList()) {
            EXPECT_NE(frame->widget(), nullptr) << "an empty frame stands in the main window";
            frames += frame->widget() == window ? 1 : 0;
        }
        return frames;
    }

    QWidget* Front() const
    {
        QMdiSubWindow* active = const_cast<ChartWindowsTest*>(this)->Window().MdiArea()->activeSubWindow();
        return active ? active->widget() : nullptr;
    }

    const QString idNum_ = QStringLiteral("2600002B");
};

TEST_F(ChartWindowsTest, TheChartOpenedAgainIsTheOneChartBroughtToTheFront)
{
    patients::OpenChart(patients::ChartTab::Orders);
    Settle();
    ASSERT_TRUE(chart::frmFinal::Loaded());
    chart::frmFinal* chart = &chart::frmFinal::Instance();
    // Opened again from the list: its results tab, then a double click on the same row.
    patients::OpenChart(patients::ChartTab::Results);
    Settle();
    patients::OpenChart(patients::ChartTab::Orders);
    Settle();
    ASSERT_TRUE(chart::frmFinal::Loaded());
    EXPECT_EQ(&chart::frmFinal::Instance(), chart) << "the same chart, not a second one";
    EXPECT_EQ(FramesOf(chart), 1);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(Front(), chart);
    EXPECT_TRUE(chart->parentWidget()->isMaximized());
    EXPECT_EQ(chart->tabSSTab1->currentIndex(), int(patients::ChartTab::Orders));
}

// A double click on another patient's row with a chart open, answered Yes to "Do you want to exit?": the
// old chart goes and the new one is in front of the Patient List, ready for the nurse's next click.
TEST_F(ChartWindowsTest, YesToLeavingTheChartForAnotherPatientPutsTheNewChartInFront)
{
    patients::ShowPatientList();
    Settle();
    frmSearch& list = frmSearch::Instance(PickKeyForTests());
    ASSERT_GE(list.Rows(), 3) << "two visits on the demo shift's Patient List";
    const QString second = list.TextMatrix(2, 2);
    grid_input::DoubleClick(*list.mshflexList, 1);
    Settle();
    ASSERT_TRUE(chart::frmFinal::Loaded());
    EXPECT_EQ(Front(), &chart::frmFinal::Instance());

    Ui().Answer(ui::Button::Yes);
    grid_input::DoubleClick(*list.mshflexList, ListRowOf(second));
    Settle();
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("Do you want to exit?"));
    ASSERT_TRUE(chart::frmFinal::Loaded());
    chart::frmFinal& chart = chart::frmFinal::Instance();
    EXPECT_EQ(chart.ChartIdNum(), second);
    EXPECT_EQ(FramesOf(&chart), 1);
    EXPECT_TRUE(chart.isVisible());
    EXPECT_EQ(Front(), &chart) << "the new chart, not the Patient List, is in front";
    EXPECT_TRUE(chart.parentWidget()->isMaximized());
}

TEST_F(ChartWindowsTest, ClosingPostChargesGivesTheChartBackWholeAndTheChartStillOpensOnce)
{
    patients::OpenChart(patients::ChartTab::Orders);
    Settle();
    chart::frmFinal* chart = &chart::frmFinal::Instance();
    chart->cmdNextPatient_Click(5);
    Settle();
    ASSERT_TRUE(charges::frmCharge::Loaded());
    charges::frmCharge* posting = &charges::frmCharge::Instance();
    EXPECT_EQ(Front(), posting);

    // "Close", and Yes to leaving.
    Ui().Answer(ui::Button::Yes);
    posting->Command1[2]->click();
    Settle();
    EXPECT_FALSE(charges::frmCharge::Loaded());
    EXPECT_EQ(FramesOf(chart), 1);
    EXPECT_EQ(Front(), chart);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_TRUE(chart->parentWidget()->isMaximized());

    // Post Charges opened twice is one window too, and the chart opened after it is still the one chart.
    chart->cmdNextPatient_Click(5);
    Settle();
    chart->cmdNextPatient_Click(5);
    Settle();
    EXPECT_EQ(FramesOf(&charges::frmCharge::Instance()), 1);
    patients::OpenChart(patients::ChartTab::Orders);
    Settle();
    EXPECT_EQ(FramesOf(chart), 1);
    EXPECT_EQ(Front(), chart);
    Ui().Answer(ui::Button::Yes);
    charges::frmCharge::Instance().Command1[2]->click();
    Settle();
}

// The program's Exit with Post Charges holding a typed line asks Post Charges' question before it lets
// anything go: No keeps the program running with the line, Yes ends it. Post Charges opens with the keys in
// its grid's entry box.
TEST_F(ChartWindowsTest, ExitAsksPostChargesFirstAndKeepsTheProgramAndTheLineOnNo)
{
    patients::OpenChart(patients::ChartTab::Orders);
    Settle();
    chart::frmFinal::Instance().cmdNextPatient_Click(5);
    Settle();
    ASSERT_TRUE(charges::frmCharge::Loaded());
    charges::frmCharge* posting = &charges::frmCharge::Instance();
    EXPECT_EQ(posting->focusWidget(), posting->entry->txtEntry) << "the keys are in the grid from the start";
    posting->entry->Grid().SetTextMatrix(1, 1, QStringLiteral("TYPED LINE"));

    for (const char* exit : {"mnuExit", "mnuExitNa"}) {
        SCOPED_TRACE(exit);
        Ui().Answer(ui::Button::No);
        Window().Click(QLatin1String(exit));
        Settle();
        EXPECT_EQ(Ui().Boxes().last().text, QStringLiteral("Are you sure you want to leave Post Charges?"));
        EXPECT_TRUE(Window().isVisible());
        EXPECT_TRUE(session::App().session.CurrentUser) << "the program let its components go";
        ASSERT_TRUE(charges::frmCharge::Loaded());
        EXPECT_EQ(&charges::frmCharge::Instance(), posting);
        EXPECT_TRUE(posting->entry->HasTypedLines());
    }

    const qsizetype asked = Ui().Boxes().size();
    Ui().Answer(ui::Button::Yes);
    Ui().Answer(ui::Button::Yes);
    Window().Click(QStringLiteral("mnuExit"));
    Settle();
    ASSERT_EQ(Ui().Boxes().size(), asked + 2) << "Post Charges' question, then the chart's, each once";
    EXPECT_EQ(Ui().Boxes().last().text, QStringLiteral("Do you want to exit?"));
    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(charges::frmCharge::Loaded());
}

}  // namespace
