// The Laboratory sub-tab: the list in its section colours, the viewer per exam and per charge slip, and the
// laboratory result viewer's own rules (what it shows, and that one caller's patient never reaches the next).
#include <QTextDocument>

#include "platform/reports/Report.h"
#include "results/laboratory/LabResults.h"
#include "tests/results/ResultsFixture.h"

namespace {

using results::ResultTabPage;

class LaboratoryTest : public ResultsTest {
protected:
    void SetUp() override
    {
        ResultsTest::SetUp();
        for (const auto& [id, name] : {std::pair{"HEMA", "HEMATOLOGY"}, {"CHEM", " CLINICAL CHEMISTRY "}, {"PARA", "PARASITOLOGY"},
                                       {"MIC", "MICBIOLOGY"}})
            InsertRow("LABORATORY..tbLabSection", {{"SectionID", id}, {"SectionName", name}});
        for (const auto& [id, name, section] : {std::tuple{"L001", "CBC", "HEMA"}, {"L014", "POTASSIUM", "CHEM"}, {"L070", "STOOL OVA", "PARA"},
                                                {"L050", "BLOOD CULTURE", "MIC"}})
            InsertRow("BUILD_FILE..tbCoLabExam", {{"LabExamID", id}, {"LabExam", name}, {"LabSectionID", section}});
    }

    ResultTabPage& OpenLaboratory()
    {
        ResultTabPage& page = OpenResults();
        page.tabSSTab2->setCurrentIndex(results::kSubLaboratory);
        return page;
    }

    static QString PrintedText(const reports::Opening& opening)
    {
        return opening.report->Document().toPlainText();
    }
};

TEST(SectionColours, TrimmedNamesCompareExactly)
{
    const struct {
        const char* name;
        std::optional<QColor> colour;
    } cases[] = {
        {"BLOOD CHEMISTRY", QColor(0xFF, 0xC0, 0xC0)},  {" CLINICAL CHEMISTRY  ", QColor(0xFF, 0xC0, 0xC0)},
        {"HEMATOLOGY", QColor(0xFF, 0x80, 0x80)},       {"SEROLOGY", QColor(0xFF, 0x80, 0x00)},
        {"HISTOPATHOLOGY", QColor(0xFF, 0xFF, 0x80)},   {"MICBIOLOGY", QColor(0x80, 0xFF, 0x80)},
        {"MICROBIOLOGY", QColor(0x80, 0xFF, 0x80)},     {"BLOOD BANK", QColor(0x80, 0xFF, 0xFF)},
        {"VIROLOGY", QColor(0x80, 0x80, 0xFF)},         {"CLINICAL MICROSCOPY", QColor(0xFF, 0x80, 0xFF)},
        {"Hematology", std::nullopt},                   {"PARASITOLOGY", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(results::SectionColour(QLatin1String(c.name)), c.colour) << c.name;
}

TEST_F(LaboratoryTest, ListsTheVisitsResultsInTheirSectionColours)
{
    AddLabResult("LB-1", "L001", FixedNow().addDays(-1), "CS-1");
    AddLabResult("LB-2", "L014", FixedNow(), "CS-2");
    AddLabResult("LB-3", "L070", FixedNow(), "CS-2");
    AddLabResult("LB-4", "L050", FixedNow(), "CS-2");
    ResultTabPage& page = OpenLaboratory();
    EXPECT_TRUE(Ui().Boxes().isEmpty());
    QTableView& grid = *page.mshflexLab;
    const QAbstractItemModel& cells = *grid.model();
    ASSERT_EQ(cells.columnCount(), 7);
    EXPECT_EQ(cells.headerData(2, Qt::Horizontal), "Result Date/Time");
    EXPECT_EQ(Column(grid, 5), QStringList({" CLINICAL CHEMISTRY ", "HEMATOLOGY", "MICBIOLOGY", "PARASITOLOGY"}));
    EXPECT_EQ(Column(grid, 1), QStringList({"LB-2", "LB-1", "LB-4", "LB-3"}));
    EXPECT_EQ(results::Cell(grid, 1, 2), "12/13/2026 9:30:00 AM");
    const QList<QColor> expected{QColor(0xFF, 0xC0, 0xC0), QColor(0xFF, 0x80, 0x80), QColor(0x80, 0xFF, 0x80)};
    for (int row = 0; row < 3; ++row)
        for (int column = 1; column <= 6; ++column)
            EXPECT_EQ(cells.index(row, column).data(Qt::BackgroundRole).value<QBrush>().color(), expected[row]) << row << "," << column;
    EXPECT_EQ(cells.index(3, 1).data(Qt::BackgroundRole).value<QBrush>().style(), Qt::NoBrush);
    EXPECT_TRUE(grid.isEnabled());
    EXPECT_FALSE(page.cmdLabView[0]->isEnabled());
    EXPECT_TRUE(page.cmdTabular->isEnabled());

    ClickRow(grid, 1);
    EXPECT_EQ(page.SelectedLabSlip, "CS-1");
    EXPECT_TRUE(page.cmdLabView[0]->isEnabled());
    EXPECT_TRUE(page.cmdLabView[1]->isEnabled());
    // A refresh disables the buttons again and keeps the slip until the next click; the list is the
    // visit's results once, not the old rows with the new ones after them.
    AddLabResult("LB-5", "L001", FixedNow(), "CS-3");
    page.cmdExitResultL[1]->click();
    EXPECT_FALSE(page.cmdLabView[1]->isEnabled());
    EXPECT_EQ(page.SelectedLabSlip, "CS-1");
    EXPECT_EQ(Column(grid, 1), QStringList({"LB-2", "LB-1", "LB-5", "LB-4", "LB-3"}));
}

TEST_F(LaboratoryTest, AVisitWithoutResultsShowsADisabledBlankRow)
{
    ResultTabPage& page = OpenLaboratory();
    EXPECT_EQ(Column(*page.mshflexLab, 1), QStringList({""}));
    EXPECT_FALSE(page.mshflexLab->isEnabled());
    EXPECT_FALSE(page.cmdTabular->isEnabled());
    EXPECT_EQ(page.mshflexLabTabular->model()->rowCount(), 2);
    EXPECT_FALSE(session::App().patient.ChartTabPending.Results[results::kSubLaboratory]);
}

// The list and the table are read whole before either grid changes: a table that cannot be read leaves
// no list that looks complete, keeps the first-visit flag, and the next visit loads both.
TEST_F(LaboratoryTest, AFailedLoadLeavesNoPartialListAndLoadsOnTheNextVisit)
{
    AddLabResult("LB-1", "L001", FixedNow(), "CS-1");
    ResultTabPage& page = OpenResults();
    {
        FailingStatements server(Db(), "LabResult_NormalValues");
        ExpectErrorBox();
        page.tabSSTab2->setCurrentIndex(results::kSubLaboratory);
        ASSERT_EQ(Ui().Boxes().size(), 1);
        EXPECT_TRUE(Ui().Boxes()[0].text.startsWith(FailingStatements::Text()));
        EXPECT_EQ(Column(*page.mshflexLab, 1), QStringList({""}));
        EXPECT_TRUE(session::App().patient.ChartTabPending.Results[results::kSubLaboratory]);
    }
    page.tabSSTab2->setCurrentIndex(0);
    page.tabSSTab2->setCurrentIndex(results::kSubLaboratory);
    EXPECT_EQ(Column(*page.mshflexLab, 1), QStringList({"LB-1"}));
    EXPECT_TRUE(page.cmdTabular->isEnabled());
}

// What the chart hands the viewer for each button: the slip clicked last, the row's request number or
// none, printing per exam, the chart's own patient and visit.
TEST_F(LaboratoryTest, ChartSetsTheViewersMembersPerButton)
{
    session::PatientHeader header;
    header.txtPno = " 100200 ";
    header.txtID = " 2600009B ";
    header.txtRoom = " ER/OPD ";
    header.txtPatient = "O'NEIL, MARIA SY";
    header.txtAge = "34";
    header.txtSex = "F";
    const struct {
        results::LabView view;
        const char* request;
        bool autoPrint;
    } cases[] = {{results::LabView::PerExam, "LB-9", true}, {results::LabView::PerChargeSlip, "", false}};
    for (const auto& c : cases) {
        ResultBrowser::Labresultviewer viewer;
        viewer.Status = "kept from before";
        results::SetViewerFromChart(viewer, c.view, "CS-7", " LB-9 ", header, "ERNURSE");
        EXPECT_EQ(viewer.CSNumber, "CS-7");
        EXPECT_EQ(viewer.RequestNum, c.request);
        EXPECT_EQ(viewer.AutoPrint, c.autoPrint);
        EXPECT_EQ(viewer.ViewMode, 0);
        EXPECT_EQ(viewer.SQLConnection, &Db());
        EXPECT_EQ(QStringList({viewer.HospitalNumber, viewer.IdNumber, viewer.RoomNumber, viewer.PatientName, viewer.Age, viewer.Sex,
                               viewer.Status, viewer.UserID, viewer.StationID}),
                  QStringList({"100200", "2600009B", "ER/OPD", "O'NEIL, MARIA SY", "34", "F", "", "ERNURSE", "ER"}));
        EXPECT_FALSE(viewer.ERPanicValuePrint());
    }
}

// A viewer without the panic-print member (it throws on it) still shows the result.
TEST_F(LaboratoryTest, ViewButtonsShowTheSlipAndPrintTheExam)
{
    struct OlderViewer : ResultBrowser::Labresultviewer {
        void SetERPanicValuePrint(bool) override { throw std::runtime_error("no such member"); }
    };
    session::App().components.LabResultViewer = std::make_shared<OlderViewer>();
    AddLabResult("LB-1", "L001", FixedNow(), "CS-1", "13.2");
    AddLabResult("LB-2", "L014", FixedNow(), "CS-1", "5.4");
    AddLabResult("LB-3", "L014", FixedNow(), "CS-2", "6.8");
    ResultTabPage& page = OpenLaboratory();
    const int row = int(Column(*page.mshflexLab, 1).indexOf("LB-1"));
    ASSERT_GE(row, 0);
    ClickRow(*page.mshflexLab, row);
    page.cmdLabView[1]->click();
    page.cmdLabView[0]->click();
    EXPECT_TRUE(Ui().Boxes().isEmpty());
    ASSERT_EQ(Reports().Openings().size(), 2);
    const reports::Opening& slip = Reports().Openings()[0];
    EXPECT_EQ(slip.name, "LabResultViewer.rpt");
    EXPECT_EQ(slip.outcome, reports::Opening::Outcome::Shown);
    const QString slipText = PrintedText(slip);
    EXPECT_TRUE(slipText.contains("13.2") && slipText.contains("5.4")) << slipText.toStdString();
    EXPECT_FALSE(slipText.contains("6.8"));
    EXPECT_TRUE(slipText.contains("O'NEIL, MARIA SY"));
    const reports::Opening& exam = Reports().Openings()[1];
    EXPECT_EQ(exam.outcome, reports::Opening::Outcome::Printed);
    const QString examText = PrintedText(exam);
    EXPECT_TRUE(examText.contains("13.2"));
    EXPECT_FALSE(examText.contains("5.4"));
}

// The viewer serves each call with that caller's patient only: a later caller that sets no name, age, sex,
// room or hospital number gets the visit's own details, never the chart patient's of the call before.
// A slip without a result of the visit shows nothing and says so.
TEST_F(LaboratoryTest, ViewerForgetsThePatientAfterEachCall)
{
    AddLabResult("LB-1", "L001", FixedNow(), "CS-1", "13.2");
    ResultBrowser::Labresultviewer viewer;
    viewer.SQLConnection = &Db();
    viewer.CSNumber = "CS-1";
    viewer.IdNumber = idNum_;
    viewer.PatientName = "SOMEONE, ELSE";
    viewer.HospitalNumber = "999999";
    viewer.Age = "81";
    viewer.Sex = "M";
    viewer.RoomNumber = "W-201";
    viewer.AutoPrint = true;
    ASSERT_TRUE(viewer.Show_Results());
    EXPECT_TRUE(PrintedText(Reports().Openings()[0]).contains("SOMEONE, ELSE"));
    EXPECT_EQ(QStringList({viewer.PatientName, viewer.HospitalNumber, viewer.Age, viewer.Sex, viewer.RoomNumber}),
              QStringList({"", "", "", "", ""}));

    // The panic list's call: slip, request, visit and hospital number only.
    viewer.RequestNum = "LB-1";
    viewer.HospitalNumber = hospNum_;
    ASSERT_TRUE(viewer.Show_Results());
    const QString text = PrintedText(Reports().Openings()[1]);
    EXPECT_FALSE(text.contains("SOMEONE") || text.contains("W-201") || text.contains("Age: 81")) << text.toStdString();
    EXPECT_TRUE(text.contains("O'NEIL, MARIA")) << text.toStdString();

    viewer.CSNumber = "CS-404";
    EXPECT_FALSE(viewer.Show_Results());
    viewer.CSNumber = "CS-1";
    viewer.IdNumber = "OTHER-VISIT";
    EXPECT_FALSE(viewer.Show_Results());
    EXPECT_EQ(Reports().Openings().size(), 2);
}

}  // namespace
