#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QTableWidget>

#include "menu_reports/pickers/frmReport.h"
#include "platform/reports/Report.h"
#include "session/settings/HospitalSettings.h"
#include "tests/chart/ChartFixture.h"

namespace {

class StationReportTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        session::App().site.HospitalName = QStringLiteral(" TEST HOSPITAL ");
        session::App().site.HospitalAddress = QStringLiteral(" 1 MAIN ST ");
        session::App().session.ServerNow = FixedNow();
        hospNum_ = build::AddPatient(Db());
        idNum_ = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum_}});
    }

    // Double-clicks a row of the reports list whose ReportType is the text given.
    void DoubleClick(chart::frmFinal& chart, const QString& reportType)
    {
        chart.mshflexReports->setRowCount(1);
        chart.mshflexReports->setItem(0, 1, new QTableWidgetItem(reportType));
        chart.mshflexReports->setCurrentCell(0, 3);
        chart.mshflexReports_DblClick();
    }

    // The picker's next run: View with the period given, or Close when from is empty.
    void ScriptPicker(const QString& from, const QString& to, QString* caption = nullptr)
    {
        Ui().OnModal(QStringLiteral("frmReport"), [=](QDialog& window) {
            auto& picker = static_cast<frmReport&>(window);
            if (caption)
                *caption = picker.windowTitle();
            if (from.isEmpty()) {
                picker.cmdOption_Click(1);
                return;
            }
            picker.dtpFrom->setDate(QDate::fromString(from, QStringLiteral("MM/dd/yyyy")));
            picker.dtpTo->setDate(QDate::fromString(to, QStringLiteral("MM/dd/yyyy")));
            picker.cmdOption_Click(0);
        });
    }

    QString hospNum_;
    QString idNum_;
};

struct ReportCase {
    const char* type;
    const char* site;
    bool asksPeriod;
    QString file;
    QString title;
    QStringList values;  // %ID and %PX stand for the chart's IdNum and patient name
    bool groupTree;
};

// Every report type at each site: its template, its values in order, its window title.
TEST_F(StationReportTest, EachReportTypeOpensItsTemplateWithItsValues)
{
    const std::vector<ReportCase> cases = {
        {"0", "DEMO", false, "Diet_List.Rpt", "Diet List", {"ER", "TEST HOSPITAL", "1 MAIN ST", "Emergency Room - Diet List"}, false},
        {"1", "DEMO", false, "CensusByStation_KLU.rpt", "Census Report by Station", {"12/14/2026"}, false},
        {"2", "DEMO", false, "NurseDischargeReport.rpt", "Discharged List", {"Emergency Room", "TEST HOSPITAL", "1 MAIN ST"}, false},
        {"3", "DEMO", true, "List_Of_Proccess_Request_AllPatient.rpt", "List of Request and Orders",
         {"12/01/2026", "12/14/2026", "ER", "Emergency Room"}, true},
        {" 3 ", "BRLO", false, "List_of_RequestOrders.Rpt", "List of Request and Orders", {"%ID", "%PX"}, true},
        {"4", "DEMO", false, "Posted Medicines.rpt", "Posted Medicines", {"%ID", "false"}, false},
        {"5", "DEMO", false, "Posted Supplies.rpt", "Posted Supplies", {"%ID", "false"}, false},
        {"6", "DEMO", false, "List_Of_Proccess_Request_New.rpt", "List of Processed Requests", {"%ID", "ER"}, false},
        {"6", "BRLO", true, "List_Of_Proccess_Request.rpt", "List of Processed Requests",
         {"12/01/2026", "12/14/2026", "ER", "STATION ( ER )", "AS OF 12/01/2026 - 12/14/2026"}, false},
        {"7", "DEMO", false, "PatientDischargeNoticeStatus.RPT", "Patient Discharge Notice Status", {"ER"}, false},
        {"7", "ZELT", false, "PatientDischargeNoticeStatus.RPT", "Patient Discharge Notice Status", {"ER", "%ID"}, false},
        {"8", "DEMO", true, "Nurse_Station_Income_Detailed.rpt", "Income Report (Detailed)", {"12/01/2026", "12/14/2026", "ER", "false"}, false},
        {"9", "DEMO", true, "Nurse_Station_Income_Summary.rpt", "Income Report (Summary)", {"12/01/2026", "12/14/2026", "ER", "false"}, false},
    };
    SetRights(QStringLiteral("|18|21"));
    chart::frmFinal& chart = Open(hospNum_, idNum_);
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " at " + c.site);
        session::App().site.SiteCode = QLatin1String(c.site);
        if (c.asksPeriod)
            ScriptPicker(QStringLiteral("12/01/2026"), QStringLiteral("12/14/2026"));
        const qsizetype before = Reports().Openings().size();
        DoubleClick(chart, QLatin1String(c.type));
        EXPECT_TRUE(Ui().PendingModals().isEmpty());
        ASSERT_EQ(Reports().Openings().size(), before + 1);
        const reports::Opening& opening = Reports().Openings().last();
        EXPECT_EQ(QFileInfo(opening.name).fileName(), c.file);
        QStringList values;
        for (const QVariant& value : opening.values)
            values << value.toString();
        QStringList expected = c.values;
        expected.replaceInStrings(QStringLiteral("%ID"), idNum_).replaceInStrings(QStringLiteral("%PX"), chart.txtPatient->text());
        EXPECT_EQ(values, expected);
        EXPECT_EQ(opening.caption, c.title);
        EXPECT_EQ(opening.groupTree, c.groupTree);
        EXPECT_EQ(opening.zoom, 125);
        EXPECT_EQ(opening.outcome, reports::Opening::Outcome::Shown);
        // The template reads with these values: it lays out without an error.
        EXPECT_NO_THROW(opening.report->Rendered());
    }
}

// A type outside "0" to "9" does nothing; a missing income right refuses before the period is asked; a
// period picker closed without View opens nothing.
TEST_F(StationReportTest, RefusalsAndAClosedPickerOpenNoReport)
{
    chart::frmFinal& chart = Open(hospNum_, idNum_);
    for (const char* type : {"10", "", "X"})
        DoubleClick(chart, QLatin1String(type));
    EXPECT_TRUE(Reports().Openings().isEmpty());
    EXPECT_TRUE(Ui().Boxes().isEmpty());

    Ui().Answer(ui::Button::Ok);
    DoubleClick(chart, QStringLiteral("8"));
    EXPECT_EQ(Ui().Boxes().back().text, QStringLiteral("Sorry, you don't have access right to view Detailed Income Report."));
    Ui().Answer(ui::Button::Ok);
    DoubleClick(chart, QStringLiteral("9"));
    EXPECT_EQ(Ui().Boxes().back().text, QStringLiteral("Sorry, you don't have access right to view Summary Income Report."));
    EXPECT_TRUE(Ui().ModalsRun().isEmpty());

    SetRights(QStringLiteral("|18"));
    QString caption;
    ScriptPicker(QStringLiteral("12/01/2026"), QStringLiteral("12/14/2026"));
    DoubleClick(chart, QStringLiteral("8"));
    ASSERT_EQ(Reports().Openings().size(), 1);
    // The next picker is closed: the period chosen before is not taken again.
    ScriptPicker(QString(), QString(), &caption);
    DoubleClick(chart, QStringLiteral("8"));
    EXPECT_EQ(caption, QStringLiteral("Enter Report Date for Income Report"));
    ScriptPicker(QString(), QString(), &caption);
    DoubleClick(chart, QStringLiteral("3"));
    EXPECT_EQ(caption, QStringLiteral("ENTER Report Date"));
    EXPECT_EQ(Reports().Openings().size(), 1);
}

// The census and the discharged list stage their rows for the stored server day before they open.
TEST_F(StationReportTest, CensusAndDischargedListPrintWhatTheirStagingPrepared)
{
    const QString discharged = build::AddErVisit(Db(), {.visit = {.HospNum = build::AddPatient(Db(), {.LastName = "REYES"})}});
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET AdmDate = '2026-12-14 07:00:00', DcrDate = '2026-12-14 09:00:00' "
                                "WHERE IDNum = ?"),
                 {discharged});
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET AdmDate = '2026-12-14 08:00:00' WHERE IDNum = ?"), {idNum_});
    chart::frmFinal& chart = Open(hospNum_, idNum_);
    QTemporaryDir dir;

    DoubleClick(chart, QStringLiteral("1"));
    ASSERT_EQ(Reports().Openings().size(), 1);
    Reports().Openings().last().report->WritePdf(dir.filePath("census.pdf"));
    const QString census = PdfText(dir.filePath("census.pdf"));
    EXPECT_TRUE(census.contains(idNum_)) << census.toStdString();
    EXPECT_TRUE(census.contains(discharged)) << census.toStdString();

    DoubleClick(chart, QStringLiteral("2"));
    ASSERT_EQ(Reports().Openings().size(), 2);
    Reports().Openings().last().report->WritePdf(dir.filePath("discharged.pdf"));
    const QString list = PdfText(dir.filePath("discharged.pdf"));
    EXPECT_TRUE(list.contains(discharged)) << list.toStdString();
    EXPECT_FALSE(list.contains(idNum_)) << list.toStdString();
}

// A failing staging procedure shows its error and opens no report.
TEST_F(StationReportTest, AFailingStagingShowsItsErrorAndOpensNothing)
{
    chart::frmFinal& chart = Open(hospNum_, idNum_);
    Db().Execute(QStringLiteral("DROP TABLE STATION..tbNurseDischargeList"));
    Ui().Answer(ui::Button::Ok);
    DoubleClick(chart, QStringLiteral("2"));
    EXPECT_TRUE(Reports().Openings().isEmpty());
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_TRUE(Ui().Boxes().back().text.contains(QStringLiteral("tbNurseDischargeList"))) << Ui().Boxes().back().text.toStdString();
}

}  // namespace
