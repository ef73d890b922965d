// The tabular laboratory view: the table built from the two procedures' rows, and the switch between it
// and the list with the graph it offers.
#include <QCheckBox>
#include <QDateEdit>
#include <QFont>
#include <QLineEdit>

#include <QTextDocument>

#include "menu_reports/pickers/frmReport.h"
#include "platform/reports/Report.h"
#include "results/laboratory/LabTabular.h"
#include "results/laboratory/frmSelectLabExam.h"
#include "tests/results/ResultsFixture.h"

namespace {

using results::BuildTabular;
using results::TabularRecord;
using results::TabularTable;

QDateTime At(int day, int hour = 8)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, 0));
}

TabularRecord Record(const char* section, const char* exam, int day, const char* result, int hour = 8)
{
    return {QLatin1String(section), QLatin1String(exam), QStringLiteral(" 1-5 "), QStringLiteral("C-") + QLatin1String(exam), At(day, hour).date(),
            QLatin1String(result)};
}

// Each table row as "column 0|column 1|day cells...|code"; the days as their headers, hidden ones in ().
QStringList Rows(const TabularTable& table)
{
    QStringList rows;
    for (const QStringList& row : table.rows)
        rows.append(row.join(u'|'));
    return rows;
}

QStringList Days(const TabularTable& table)
{
    QStringList days;
    for (int d = 0; d < table.days.size(); ++d)
        days.append(table.dayShown[d] ? results::DayHeader(table.days[d]) : "(" + results::DayHeader(table.days[d]) + ")");
    return days;
}

TEST(TabularBuilder, LaysOutSectionsExamsAndDays)
{
    const struct {
        const char* what;
        int maxcol;
        QDate start;
        QList<TabularRecord> records;
        QStringList days;
        QStringList rows;
    } cases[] = {
        {"no rows", 0, QDate(), {}, {}, {}},
        {"a day without results is hidden; two results of a day join, earlier first",
         4,
         QDate(2026, 12, 10),
         {Record("HEMATOLOGY", "CBC", 10, "13.2"), Record("HEMATOLOGY", "CBC", 13, "12.8", 6), Record("HEMATOLOGY", "CBC", 13, "12.1", 20),
          Record(" CHEMISTRY ", "POTASSIUM", 11, " 5.4 ")},
         {"12/10/26", "12/11/26", "(12/12/26)", "12/13/26"},
         {"HEMATOLOGY||||||", " CBC|1-5|13.2|||12.8, 12.1|C-CBC", "CHEMISTRY||||||", " POTASSIUM|1-5||5.4|||C-POTASSIUM"}},
        {"an exam name repeated in the next section starts a row under it",
         1,
         QDate(2026, 12, 10),
         {Record("SEROLOGY", "TEST", 10, "A"), Record("VIROLOGY", "TEST", 10, "B")},
         {"12/10/26"},
         {"SEROLOGY|||", " TEST|1-5|A|C-TEST", "VIROLOGY|||", " TEST|1-5|B|C-TEST"}},
        {"a result after the last day column gets its own column in calendar order",
         1,
         QDate(2026, 12, 10),
         {Record("HEMATOLOGY", "CBC", 10, "13.2"), Record("HEMATOLOGY", "CBC", 31, "9.9")},
         {"12/10/26", "12/31/26"},
         {"HEMATOLOGY||||", " CBC|1-5|13.2|9.9|C-CBC"}},
        {"a first day of 01/01/00 leaves the days to the results",
         3,
         QDate(2000, 1, 1),
         {Record("HEMATOLOGY", "CBC", 12, "13.2")},
         {"12/12/26"},
         {"HEMATOLOGY|||", " CBC|1-5|13.2|C-CBC"}},
    };
    for (const auto& c : cases) {
        const TabularTable table = BuildTabular(c.maxcol, c.start, c.records);
        EXPECT_EQ(Days(table), c.days) << c.what;
        EXPECT_EQ(Rows(table), c.rows) << c.what;
        EXPECT_EQ(table.HoldsExam(), !c.rows.isEmpty()) << c.what;
    }
}

class TabularViewTest : public ResultsTest {
protected:
    void SetUp() override
    {
        ResultsTest::SetUp();
        InsertRow("LABORATORY..tbLabSection", {{"SectionID", "HEMA"}, {"SectionName", "HEMATOLOGY"}});
        InsertRow("BUILD_FILE..tbCoLabExam", {{"LabExamID", "L001"}, {"LabExam", "CBC"}, {"LabSectionID", "HEMA"}});
    }
};

// The chart's table from the embedded procedures, the switch with the list, and the graph of a clicked
// exam; a section row asks nothing.
TEST_F(TabularViewTest, SwitchesWithTheListAndOffersTheGraph)
{
    AddLabResult("LB-1", "L001", FixedNow().addDays(-2), "CS-1", "13.2");
    AddLabResult("LB-2", "L001", FixedNow(), "CS-1", "12.8");
    results::ResultTabPage& page = OpenResults();
    page.tabSSTab2->setCurrentIndex(results::kSubLaboratory);
    QTableView& table = *page.mshflexLabTabular;
    const QAbstractItemModel& cells = *table.model();
    ASSERT_EQ(cells.columnCount(), 6);
    EXPECT_EQ(cells.headerData(2, Qt::Horizontal).toString(), "12/12/26");
    EXPECT_TRUE(table.isColumnHidden(3));  // 12/13: nothing that day
    EXPECT_EQ(Column(table, 0), QStringList({"HEMATOLOGY", " CBC"}));
    EXPECT_EQ(results::Cell(table, 1, 4), "12.8");
    EXPECT_TRUE(cells.index(0, 0).data(Qt::FontRole).value<QFont>().bold());  // the section's heading
    EXPECT_FALSE(cells.index(1, 0).data(Qt::FontRole).value<QFont>().bold());

    ClickRow(*page.mshflexLab, 0);
    page.cmdTabular->click();
    EXPECT_TRUE(page.mshflexLab->isHidden());
    EXPECT_FALSE(table.isHidden());
    EXPECT_EQ(page.cmdTabular->text(), "View Complete List");
    EXPECT_FALSE(page.cmdLabView[0]->isEnabled());

    ClickRow(table, 0);
    EXPECT_TRUE(Ui().Boxes().isEmpty());
    Ui().Answer(ui::Button::Yes);
    ClickRow(table, 1);
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].text, "View Graph?");
    ASSERT_EQ(Reports().Openings().size(), 1);
    EXPECT_EQ(Reports().Openings()[0].name, "LaboratoryResult_InTabularFormat_Graph.rpt");
    EXPECT_EQ(Reports().Openings()[0].values, QVariantList({idNum_, "L001"}));
    EXPECT_EQ(Reports().Openings()[0].zoom, 125);
    EXPECT_TRUE(Reports().Openings()[0].report->Document().toPlainText().contains("12.8"));

    page.cmdTabular->click();
    EXPECT_FALSE(page.mshflexLab->isHidden());
    EXPECT_EQ(page.cmdTabular->text(), "View Tabular Format");
    EXPECT_TRUE(page.cmdLabView[1]->isEnabled());
}

}  // namespace

namespace {

// "Print Tabular Format" by the two switches: the plain report; the historical one for the picked period;
// nothing when the picker is closed; and the exam dialog, which opens with all exams and prints for them.
TEST_F(TabularViewTest, PrintTakesTheRouteOfTheSwitches)
{
    const struct {
        const char* historical;
        const char* selection;
        bool pickDates;
        QStringList opened;  // template and caption
    } cases[] = {
        {"0", "0", false, {"LabResultPrinting-Tabular.rpt|LABORATORY Result"}},
        {"1", "0", true, {"LabResultPrinting-Tabular.rpt|LABORATORY Tabular Result"}},
        {"1", "0", false, {}},
        {"1", "1", false, {}},
        {"1", "1", true, {"LabResultPrinting-Tabular.rpt|LABORATORY Tabular Result"}},
    };
    results::ResultTabPage& page = OpenResults();
    int before = 0;
    for (const auto& c : cases) {
        SetSwitch("HistoricalUseLabFormat", c.historical);
        SetSwitch("LabTabularSelection", c.selection);
        if (c.historical == QLatin1String("1"))
            Ui().OnModal("frmReport", [&](QDialog& window) {
                auto& picker = static_cast<frmReport&>(window);
                EXPECT_EQ(picker.windowTitle(), "Enter Report Date for Historical Laboratory Result");
                picker.dtpFrom->setDate(QDate(2026, 12, 1));
                picker.cmdOption[c.pickDates ? 0 : 1]->click();
            });
        if (c.pickDates && c.selection == QLatin1String("1")) {
            Ui().OnModal("frmSelectLabExam", [](QDialog& window) {
                auto& dialog = static_cast<frmSelectLabExam&>(window);
                EXPECT_TRUE(dialog.chkAllExams->isChecked());
                EXPECT_FALSE(dialog.txtCode->isEnabled());
                dialog.cmdView->click();
                dialog.cmdCancel->click();
            });
            Ui().OnModal("frmReportMedicationsheet", [](QDialog& window) { window.reject(); });
        }
        page.cmdPrintTab->click();
        QStringList opened;
        for (int i = before; i < Reports().Openings().size(); ++i)
            opened.append(Reports().Openings()[i].name + "|" + Reports().Openings()[i].caption);
        EXPECT_EQ(opened, c.opened) << c.historical << c.selection << c.pickDates;
        before = int(Reports().Openings().size());
        if (opened.isEmpty())
            continue;
        const reports::Opening& last = Reports().Openings().last();
        QStringList values;
        for (const QVariant& value : last.values)
            values.append(value.toString());
        // The chart header of this visit names no attending doctor and no blood type.
        EXPECT_EQ(values, QStringList({hospNum_, "O'NEIL, MARIA SY", "M", "46", "", "", "", "", ""}));
        if (c.historical == QLatin1String("1")) {
            QVariantList period{hospNum_, "12/01/2026", "12/14/2026"};
            if (c.selection == QLatin1String("1"))
                period.append("");
            ASSERT_EQ(last.subreports.size(), 2);
            EXPECT_EQ(last.subreports[0], qMakePair(QStringLiteral("Historical1.rpt"), period));
            EXPECT_EQ(last.subreports[1].first, "Historical2.rpt");
        }
    }
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

}  // namespace
