// Verified results: the four lists, what is marked printed (only what was shown or printed), the
// laboratory viewer's mode at site OJD, the tabs after a print, and the right asked before it opens.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "results/alerts/AutoPrintRules.h"
#include "results/alerts/ResultAlertCommands.h"
#include "results/alerts/frmAutoPrint.h"
#include "session/shared/MenuCommands.h"
#include "tests/results/ResultAlertsFixture.h"

namespace {

using Tab = frmAutoPrint::Tab;

class AutoPrintTest : public ResultAlertsTest {
protected:
    frmAutoPrint& Load()
    {
        frmAutoPrint& window = frmAutoPrint::Instance();
        window.Form_Load();
        return window;
    }

    static void PrintTagged(frmAutoPrint& window, Tab tab, const QString& request)
    {
        QTableWidget& grid = *window.Grid(tab);
        const int row = Column(grid, 5).indexOf(request);
        ASSERT_GE(row, 0) << request.toStdString();
        ClickRow(grid, row);
        window.PrintTaggedButton(tab)->click();
    }
};

TEST(AutoPrintRules, ListDatesAreTheFirst19CharactersWrittenAgain)
{
    const struct {
        const char* cell;
        const char* shown;
    } cases[] = {
        {"2026-12-14 09:30:05", "12/14/2026 09:30:05 AM"}, {"2026-12-14 21:05:00.123", "12/14/2026 09:05:00 PM"},
        {"12/14/2026 00:00:00", "12/14/2026 12:00:00 AM"}, {"", ""}, {"not a date", "not a date"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(results::autoprint::ListDateText(QLatin1String(c.cell)), QLatin1String(c.shown)) << c.cell;
}

TEST(AutoPrintRules, OnlyTheLaboratoryPrintTaggedAtOJDShowsTheResult)
{
    const struct {
        const char* site;
        bool printAll;
        bool autoPrint;
        int viewMode;
    } cases[] = {{"OJD", false, false, 0}, {"OJD", true, true, 1}, {"BRLO", false, true, 1}, {"", true, true, 1}};
    for (const auto& c : cases) {
        const auto mode = results::autoprint::LabModeFor(QLatin1String(c.site), c.printAll);
        EXPECT_EQ(mode.autoPrint, c.autoPrint) << c.site << c.printAll;
        EXPECT_EQ(mode.viewMode, c.viewMode) << c.site << c.printAll;
    }
}

// A request is marked printed only when its result was shown or printed: a laboratory request the
// viewer found nothing for, and a radiology request without a result record, stay listed and are
// reported.
TEST_F(AutoPrintTest, OnlyWhatPrintedIsMarkedPrinted)
{
    AddLabResult("LB-1", "L014", FixedNow(), "CS-1", "6.8");
    AddToPrint("LB-1", "LB", 40);
    AddToPrint("LB-2", "LB", 39);  // no result of the visit
    AddRadiologyResult("RADIOLOGY..tbXRResult", "XR-1", "X001", {{"TelNum", " 8123 "}, {"FileNum", " F-1 "}});
    AddToPrint("XR-1", "XR", 38);
    AddToPrint("XR-2", "XR", 37);  // no result record
    AddRadiologyResult("RADIOLOGY..tbCTResult", "CT-1", "C001");
    AddToPrint("CT-1", "CT", 36);
    ExpectBoxes(2);
    frmAutoPrint& window = Load();

    const struct {
        Tab tab;
        const char* request;
        bool marked;
    } cases[] = {{Tab::Laboratory, "LB-1", true}, {Tab::Laboratory, "LB-2", false}, {Tab::Xray, "XR-1", true},
                 {Tab::Xray, "XR-2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        const int boxes = int(Ui().Boxes().size());
        PrintTagged(window, c.tab, QLatin1String(c.request));
        EXPECT_EQ(!NotPrinted().contains(QLatin1String(c.request)), c.marked);
        EXPECT_EQ(int(Ui().Boxes().size()) - boxes, c.marked ? 0 : 1);
        if (!c.marked) {
            EXPECT_TRUE(Ui().Boxes().last().text.startsWith("No result was found for O'NEIL, MARIA SY's "));
        }
        EXPECT_FALSE(window.PrintTaggedButton(c.tab)->isEnabled());
    }
    EXPECT_EQ(NotPrinted(), QStringList({"CT-1", "LB-2", "XR-2"}));
    // What printed went straight to the printer: the laboratory result and the film's report.
    ASSERT_EQ(Reports().Openings().size(), 2);
    EXPECT_EQ(Reports().Openings()[0].outcome, reports::Opening::Outcome::Printed);
    const reports::Opening& film = Reports().Openings()[1];
    EXPECT_EQ(film.name, "RadioResult.Rpt");
    EXPECT_EQ(film.outcome, reports::Opening::Outcome::Printed);
    EXPECT_EQ(film.values.mid(0, 2), QVariantList({"X-RAY SECTION", hospNum_}));
    EXPECT_EQ(Db().Open("SELECT TelNum, XrayNum FROM RADIOLOGY..tbRadioResult").Text(0), "8123");
}

// At site OJD the laboratory Print Tagged shows the result in the viewer; Print All prints every row.
TEST_F(AutoPrintTest, AtOJDPrintTaggedShowsTheLaboratoryResultAndPrintAllPrints)
{
    SetSite(QStringLiteral("OJD"), true);
    for (const char* request : {"LB-1", "LB-2", "LB-3"}) {
        AddLabResult(request, "L014", FixedNow(), "CS-1", "6.8");
        AddToPrint(request, "LB", 40);
    }
    ExpectBoxes(1);
    frmAutoPrint& window = Load();
    PrintTagged(window, Tab::Laboratory, "LB-2");
    ASSERT_EQ(Reports().Openings().size(), 1);
    EXPECT_EQ(Reports().Openings()[0].outcome, reports::Opening::Outcome::Shown);
    EXPECT_EQ(window.grdResults->rowCount(), 2);

    window.cmdAll->click();
    EXPECT_EQ(Reports().Openings().size(), 3);
    EXPECT_EQ(Reports().Openings()[2].outcome, reports::Opening::Outcome::Printed);
    EXPECT_EQ(BoxTexts(), QStringList({"No results are available for printing."}));
    EXPECT_TRUE(window.Closed());
    EXPECT_FALSE(window.lblStatus->isVisibleTo(&window));
}

// Tabs follow the lists: the first with rows is selected; a radiology Print Tagged keeps its tab even
// when it empties it, and a Print All reloads every list and moves to the first tab with rows.
TEST_F(AutoPrintTest, TabsFollowTheListsAfterEachPrint)
{
    AddLabResult("LB-1", "L014", FixedNow(), "CS-1", "6.8");
    AddToPrint("LB-1", "LB", 40);
    for (const char* request : {"XR-1", "XR-2"}) {
        AddRadiologyResult("RADIOLOGY..tbXRResult", request, "X001");
        AddToPrint(request, "XR", 30);
    }
    AddRadiologyResult("RADIOLOGY..tbUlResult", "US-1", "U001");
    AddToPrint("US-1", "US", 20);
    frmAutoPrint& window = Load();
    EXPECT_EQ(window.tabViewResults->currentIndex(), Tab::Laboratory);
    EXPECT_FALSE(window.tabViewResults->isTabEnabled(Tab::CT));
    EXPECT_TRUE(window.tabViewResults->isTabEnabled(Tab::Ultrasound));
    EXPECT_TRUE(results::Cell(*window.grdResults, 0, 3).endsWith(" AM") || results::Cell(*window.grdResults, 0, 3).endsWith(" PM"));
    EXPECT_FALSE(window.cmdPrintUltra->isEnabled());

    window.tabViewResults->setCurrentIndex(Tab::Ultrasound);
    PrintTagged(window, Tab::Ultrasound, "US-1");
    EXPECT_EQ(window.tabViewResults->currentIndex(), Tab::Ultrasound);
    EXPECT_FALSE(window.tabViewResults->isTabEnabled(Tab::Ultrasound));
    EXPECT_EQ(window.mshflexRadiology[2]->rowCount(), 0);
    EXPECT_EQ(window.grdResults->rowCount(), 1) << "the other lists are not reloaded";

    window.tabViewResults->setCurrentIndex(Tab::Xray);
    window.cmdXrayPrintAll->click();
    EXPECT_EQ(window.pbarXray->value(), 2);
    EXPECT_EQ(window.lblXray->text(), "Printing :  O'NEIL, MARIA SY's CHEST PA result.");
    EXPECT_EQ(window.tabViewResults->currentIndex(), Tab::Laboratory);
    EXPECT_EQ(NotPrinted(), QStringList({"LB-1"}));
    EXPECT_FALSE(window.Closed());
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

// Verified Results prints and marks any patient's results: it opens only for a user who may view
// results, and with nothing to print it says so and opens no window.
TEST_F(AutoPrintTest, TheButtonAsksTheRightAndOpensNothingWhenNothingWaits)
{
    ExpectBoxes(3);
    results::WireResultAlertWindows();
    AddLabResult("LB-1", "L014", FixedNow(), "CS-1", "6.8");
    AddToPrint("LB-1", "LB", 40);
    SetRights(QStringLiteral("|1"));
    session::WiredCommand(QStringLiteral("cmdCommunication"))();
    EXPECT_EQ(BoxTexts(), QStringList({"Sorry, you don't have access right to View Results."}));
    EXPECT_TRUE(Ui().ModalsRun().isEmpty());

    SetRights(QStringLiteral("|10"));
    Ui().OnModal(QStringLiteral("frmAutoPrint"), [](QDialog& dialog) { static_cast<frmAutoPrint&>(dialog).cmdAll->click(); });
    session::WiredCommand(QStringLiteral("cmdCommunication"))();
    EXPECT_EQ(Ui().ModalsRun(), QStringList({"frmAutoPrint"}));
    EXPECT_TRUE(NotPrinted().isEmpty());

    session::WiredCommand(QStringLiteral("cmdCommunication"))();
    EXPECT_EQ(Ui().ModalsRun().size(), 1);
    EXPECT_EQ(BoxTexts().last(), "No results are available for printing.");
}

}  // namespace
