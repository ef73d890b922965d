// The panic-value list: the flagged values read by position, striped with the result in bold red, a
// result opened in the viewer with the row's own patient, and the right to view results asked only when
// a result is opened.
#include <QPushButton>
#include <QTableWidget>

#include "results/alerts/frmLBAbnormal.h"
#include "results/alerts/frmPanicValues.h"
#include "tests/results/ResultAlertsFixture.h"

namespace {

// A viewer that keeps what each call was given, and keeps it: the members a caller leaves unset show.
struct RecordingViewer : ResultBrowser::Labresultviewer {
    struct Call {
        QStringList patient;  // hospital number, name, age, sex, room, status
        QStringList request;  // slip, request, visit, user, station
        bool autoPrint;
        bool panicPrint;
    };
    QList<Call> calls;
    bool Show_Results() override
    {
        calls.append({{HospitalNumber, PatientName, Age, Sex, RoomNumber, Status}, {CSNumber, RequestNum, IdNumber, UserID, StationID},
                      AutoPrint, ERPanicValuePrint()});
        return true;
    }
};

class PanicValuesTest : public ResultAlertsTest {
protected:
    frmPanicValues& Load()
    {
        frmPanicValues& window = frmPanicValues::Instance();
        window.Form_Load();
        return window;
    }
};

TEST_F(PanicValuesTest, ListsEachFlaggedValueByPositionStripedWithTheResultInBoldRed)
{
    AddPanicValue("LB-1", "L014", "6.8", "CS-1");
    AddPanicValue("LB-2", "L012", "9.4", "");  // no charge slip: it cannot be opened
    frmPanicValues& window = Load();
    QTableWidget& grid = *window.mshPx;
    ASSERT_EQ(grid.columnCount(), 13);
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_TRUE(grid.isColumnHidden(12));
    EXPECT_EQ(grid.horizontalHeaderItem(8)->text(), "Panic Value    ");
    const int first = Column(grid, 12).indexOf("LB-1");
    ASSERT_GE(first, 0);
    QStringList cells;
    for (int column = 1; column <= 12; ++column)
        cells << results::Cell(grid, first, column);
    EXPECT_EQ(cells, QStringList({hospNum_, idNum_, "O'NEIL", "MARIA", "SY", "CS-1", "POTASSIUM", "> 6.0", "6.8", "mmol/L",
                                  "12/14/2026 09:30", "LB-1"}));
    EXPECT_EQ(grid.item(0, 1)->background().color(), QColor(255, 255, 255));
    EXPECT_EQ(grid.item(1, 1)->background().color(), QColor(0xC5, 0xE2, 0xFE));
    for (int row = 0; row < 2; ++row) {
        EXPECT_TRUE(grid.item(row, 9)->font().bold());
        EXPECT_EQ(grid.item(row, 9)->foreground().color(), QColor(255, 0, 0));
    }

    // Only a row with both its slip and its request can be opened.
    ClickRow(grid, 1 - first);
    EXPECT_FALSE(window.cmdViewResult->isEnabled());
    ClickRow(grid, first);
    EXPECT_TRUE(window.cmdViewResult->isEnabled());
}

TEST_F(PanicValuesTest, WithNothingFlaggedTheListKeepsOneBlankRowThatCannotBeOpened)
{
    frmPanicValues& window = Load();
    EXPECT_EQ(window.mshPx->rowCount(), 1);
    ClickRow(*window.mshPx, 0);
    window.mshPx_DblClick();
    EXPECT_FALSE(window.cmdViewResult->isEnabled());
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

// The chart's View leaves its patient on the viewer; the panic list then hands over the row's own
// patient and empties the rest, so the other patient's age, sex and room never print on this result.
TEST_F(PanicValuesTest, TheViewerGetsTheRowsOwnPatientAfterTheChartsView)
{
    auto viewer = std::make_shared<RecordingViewer>();
    session::App().components.LabResultViewer = viewer;
    AddLabResult("LB-9", "L001", FixedNow(), "CS-9");
    results::ResultTabPage& page = OpenResults();
    page.tabSSTab2->setCurrentIndex(results::kSubLaboratory);
    ClickRow(*page.mshflexLab, 0);
    page.cmdLabView[0]->click();
    ASSERT_EQ(viewer->calls.size(), 1);
    EXPECT_NE(viewer->calls[0].patient[2], "");  // the chart gave an age

    AddPanicValue("LB-1", "L014", "6.8", "CS-1 ");
    frmPanicValues& window = Load();
    ClickRow(*window.mshPx, 0);
    window.mshPx_DblClick();
    ASSERT_EQ(viewer->calls.size(), 2);
    const RecordingViewer::Call& call = viewer->calls[1];
    EXPECT_EQ(call.patient, QStringList({hospNum_, "O'NEIL, MARIA SY", "", "", "", ""}));
    EXPECT_EQ(call.request, QStringList({"CS-1 ", "LB-1", idNum_, TestUser(), "ER"}));
    EXPECT_TRUE(call.autoPrint);
    EXPECT_TRUE(call.panicPrint);
}

// The list opens for every nurse, so the alert reaches everyone; a result opens only with the right.
TEST_F(PanicValuesTest, OpeningAResultAsksTheRightToViewResults)
{
    auto viewer = std::make_shared<RecordingViewer>();
    session::App().components.LabResultViewer = viewer;
    SetRights(QStringLiteral("|1"));
    AddPanicValue("LB-1", "L014", "6.8", "CS-1");
    frmPanicValues& window = Load();
    EXPECT_EQ(window.mshPx->rowCount(), 1);
    ClickRow(*window.mshPx, 0);
    ExpectBoxes(1);
    window.cmdViewResult_Click();
    EXPECT_TRUE(viewer->calls.isEmpty());
    EXPECT_EQ(BoxTexts(), QStringList({"Sorry, you don't have access right to View Results."}));
}

// View Result opens the result, then reloads: a value the server no longer flags leaves the list, and
// View Result waits for the next click. A double click opens without reloading.
TEST_F(PanicValuesTest, ViewResultReloadsTheListAndADoubleClickDoesNot)
{
    auto viewer = std::make_shared<RecordingViewer>();
    session::App().components.LabResultViewer = viewer;
    AddPanicValue("LB-1", "L014", "6.8", "CS-1");
    AddPanicValue("LB-2", "L012", "9.4", "CS-2");
    frmPanicValues& window = Load();
    Db().Execute("UPDATE LABORATORY..tbLabPanicValue SET AcknowledgedDate = GETDATE() WHERE RequestNum = 'LB-2'");
    ClickRow(*window.mshPx, 0);
    window.mshPx_DblClick();
    EXPECT_EQ(window.mshPx->rowCount(), 2);
    window.cmdViewResult_Click();
    EXPECT_EQ(viewer->calls.size(), 2);
    EXPECT_EQ(Column(*window.mshPx, 12), QStringList({"LB-1"}));
    EXPECT_FALSE(window.cmdViewResult->isEnabled());
}

// The abnormal-results list shows the same result as it comes, under the note.
TEST_F(PanicValuesTest, TheAbnormalResultsListShowsTheFlaggedValuesUnderItsNote)
{
    AddPanicValue("LB-1", "L014", "6.8", "CS-1");
    frmLBAbnormal& window = frmLBAbnormal::Instance();
    window.Form_Load();
    EXPECT_EQ(window.lblNote->text(), "Please check official results from the laboratory department.");
    ASSERT_EQ(window.mshPx->rowCount(), 1);
    EXPECT_EQ(results::Cell(*window.mshPx, 0, 1), hospNum_);
    EXPECT_TRUE(window.mshPx->item(0, 5)->font().bold());
}

}  // namespace
