#include <QDateEdit>
#include <QDateTimeEdit>
#include <QRadioButton>

#include "menu_reports/ReportCommands.h"
#include "menu_reports/frmCensusbyShift.h"
#include "menu_reports/pickers/frmReport.h"
#include "menu_reports/pickers/frmReportDate.h"
#include "menu_reports/pickers/frmReportMonth.h"
#include "menu_reports/pickers/frmReportYear.h"
#include "platform/reports/Report.h"
#include "platform/server/EmbeddedServer.h"
#include "session/core/ProgramState.h"
#include "session/shared/MenuCommands.h"
#include "tests/menu_reports/ReportRowTest.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ErTest.h"
#include "platform/db/ServerClock.h"
#include <QCoreApplication>
#include <QDir>

namespace {

using report_lines::Line;

// The census reports on the demo hospital.
class CensusReportTest : public ReportRowTest {};

struct RowCase {
    const char* control;
    const char* site;
    QString line;  // as report_lines::Line writes the opening
};

// Every row of the census families, run from its menu item at its site through its picker: the template,
// the values in order with their kinds, subreports, the title and the window; each renders with rows.
TEST_F(CensusReportTest, EveryCensusRowOpensItsTemplateWithItsValues)
{
    const QString p = QStringLiteral("11/15/2026,12/14/2026");  // the period the picker gives
    const std::vector<RowCase> cases = {
        {"mnuDailyAdmission", "", "ER_Daily_Admission_Census.RPT[" + p + ",#1] \"Daily Census Report\" viewer 125"},
        {"mnuDailyConsultation", "", "ER_Daily_Admission_Census.RPT[" + p + ",#2] \"Daily Census Report\" viewer 125"},
        {"mnuDailyWalkin", "", "ER_Daily_WalkIn_Census.RPT[" + p + ",#3] \"Daily Census Report\" viewer 125"},
        {"mnuCensusStat", "", "ER_Census_Stat.RPT[" + p + "] \"Census Report\" viewer 125"},
        {"mnuCensusBySpecialization", "",
         "MonthlyERCensus_BySpecialization.rpt[" + p + ",DELA CRUZ, JUANA SANTOS]+Sub[" + p + "] \"Monthly Census Report By Specialization\" viewer 125"},
        {"mnuInpatient", "", "ER_Census_By_PatientType.RPT[" + p + ",I] \"Census Report - Inpatient\" viewer 125"},
        {"mnuOutpatient", "", "ER_Census_By_PatientType.RPT[" + p + ",O] \"Census Report - Outpatient\" viewer 125"},
        {"mnuWalkin", "", "ER_Census_By_PatientType.RPT[" + p + ",W] \"Census Report - Walk-in Patient\" viewer 125"},
        {"mnuPrivate", "", "ER_Census_By_PatientType.RPT[" + p + ",P] \"Census Report - Private Patients\" viewer 125"},
        {"mnuCompany", "", "ER_Census_By_PatientType.RPT[" + p + ",C] \"Census Report - Company Patients\" viewer 125"},
        {"mnuHMO", "", "ER_Census_By_PatientType.RPT[" + p + ",H] \"Census Report - HMO Patient\" viewer 125"},
        {"mnuHMOARDetailed", "", "MonthlyCensus.RPT[1 MAIN ST,DEMO HOSPITAL,D,H," + p + "] \"Census Report\" viewer 125"},
        {"mnuHMOARSummary", "", "MonthlyCensus.RPT[1 MAIN ST,DEMO HOSPITAL,S,H," + p + "] \"Census Report\" viewer 125"},
        {"mnuAge", "", "Age Of Patient.RPT[" + p + ",DEMO HOSPITAL,1 MAIN ST] \"Age Of Patient Report\" viewer 125"},
        {"mnuERAdmType", "", "ERCensusPerType.RPT[12/14/2026,ERTEST] \"ER Daily Census Per Service\" viewer 125"},
        {"mnuERByHMO", "", "ERCensusPerHMO.RPT[12/14/2026,ERTEST] \"ER Daily Census by HMO/Company.\" viewer 125"},
        {"mnuSummary", "DUV", "ERCensusPerService.RPT[12/14/2026,ERTEST] \"ER Daily Census Per Service\" viewer 125"},
        {"mnuSummary", "", "ERSummaryByService.RPT[DEMO HOSPITAL,1 MAIN ST," + p + "] \"Summary By Service Report\" viewer 125"},
        {"mnuPackage(0)", "", "PackageReport_Detailed.RPT[" + p + ",E] \"ER Packages Census Report (Detailed)\" viewer 125"},
        {"mnuPackage(1)", "", "PackageReport_Summary.RPT[" + p + ",E] \"ER Packages Census Report (Summary)\" viewer 125"},
        {"mnuDoctorCensusperPatient", "", "ReportDoctor.RPT[" + p + "] \"ER Doctor's Census per Patient Report\" viewer 125"},
        {"mnu24HourCensus", "", "24HrCensus.RPT[12/14/2026,ERTEST] \"ER 24-Hour Census Report\" viewer 125"},
        {"mnuAdmCensus", "", "CensusAllPatient_KLU.RPT[12/14/2026,] \"Census Report - All Patients \" viewer 125"},
        {"mnuCensusBRLO", "", "ER_GrandCensus_Report_New_Dorv.RPT[DELA CRUZ, JUANA SANTOS,12/14/2026] \"Daily Census Report\" viewer 125"},
        {"mnuComparativeMonth", "", "ER Comparative Annual Report_Month.rpt[12/01/2026] \"Comparative Annual Report\" viewer 125"},
        {"mnuComparativeYear", "", "ER Comparative Annual Report.rpt[01/01/2026] \"Comparative Annual Report\" viewer 125"},
        {"mnuCurrentlyConfined", "", "ConfinedPX.RPT[12/14/2026,12/14/2026,0] \"Currently Confined Patients\" viewer 125"},
        {"mnuConfinementDate", "", "ConfinedPX.RPT[" + p + ",1] \"Confined Patients\" viewer 125"},
        {"mnuDOHMonthly", "", "DOHMonthlySummary.RPT[12/14/2026,ERTEST] \"ER DOH Monthly Census\" viewer 125"},
        {"mnuERByService", "", "ERLogbookDetailedByService.RPT[" + p + "] \"ER Census By Service\" viewer 125"},
        {"mnuIPDMonthly", "", "ERIPDMonthlyCensus.RPT[12/14/2026,ERTEST,I,M] \"ER Monthly Census (IPD)\" viewer 125"},
        {"mnuPerType", "", "AdmissionType_Monthly_Report.RPT[" + p + "] \"ER Monthly Census For ER Admission Type\" viewer 125"},
        {"mnuOPDCensus", "", "ReportOPDCensus_gsis.rpt[" + p + ",DEMO HOSPITAL,1 MAIN ST] \"OPD Census Report\" viewer 125"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " at " + c.site);
        session::App().site.SiteCode = QLatin1String(c.site);
        ui::Script user([](const QString&) {});
        Answer(user);
        const reports::Opening* opening = Run(QLatin1String(c.control));
        ASSERT_NE(opening, nullptr);
        EXPECT_TRUE(user.Boxes().isEmpty()) << user.Boxes().value(0).text.toStdString();
        EXPECT_EQ(Line(*opening), c.line);
        // The template reads the demo hospital with these values and prints rows.
        const QString text = Pdf(*opening->report);
        EXPECT_FALSE(text.isEmpty());
        EXPECT_GT(report_lines::RowCount(opening->report->Rendered()), 0) << text.toStdString();
    }
}


// A picker closed without a choice opens nothing and stages nothing, whatever the command; so does a month
// or year picker cancelled right after another report, since its command empties the dates first.
TEST_F(CensusReportTest, AClosedPickerOpensNothing)
{
    for (const menu_reports::ReportCommand& row : menu_reports::ReportCommands()) {
        // A row guarded by a right the test user lacks stops at its refusal, before any picker; the row that
        // asks for a service first is cancelled in the diagnosis reports' own test.
        if (row.picker.kind == menu_reports::Picker::None || row.control.contains(u'.') || !row.right.isEmpty() ||
            row.picksService)
            continue;
        SCOPED_TRACE(row.control.toStdString());
        menu_reports::Answers().ReportDateFrom = menu_reports::Answers().ReportDateTo = QStringLiteral("12/01/2026");
        ui::Script user([](const QString&) {});
        for (const char* picker : {"frmReport", "frmReportDate", "frmReportMonth", "frmReportYear", "frmReportRange", "frmReportwithTime"})
            user.OnModal(QLatin1String(picker), [](QDialog& window) { window.reject(); });
        session::App().site.SiteCode = row.sites.value(0);
        EXPECT_EQ(Run(row.control), nullptr);
        EXPECT_TRUE(user.Boxes().isEmpty());
        // Nor is anything staged for a report that does not open.
        EXPECT_EQ(CountRows(QStringLiteral("PATIENT_DATA..tbERSummaryService")), 0);
    }
}

// The daily admission census of the demo day counts the day's visits; the currently confined list and
// the list by confinement date of the same day name the same in-patients.
TEST_F(CensusReportTest, TheDemoDaysCensusAndTheConfinedPatients)
{
    const int visits = Db().Open(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE ISNULL(RecordStatus, '') <> 'R' "
                                                "AND CONVERT(VARCHAR(10), AdmDate, 101) = '12/14/2026'")).Int(0);
    ASSERT_GT(visits, 0);
    ui::Script user([](const QString&) {});
    user.OnModal(QStringLiteral("frmReport"), [](QDialog& window) { static_cast<ReportPicker&>(window).cmdOption_Click(0); });
    const reports::Opening* census = Run(QStringLiteral("mnuDailyAdmission"));
    ASSERT_NE(census, nullptr);
    EXPECT_EQ(report_lines::RowCount(census->report->Rendered()), visits);
    const QString day = Pdf(*census->report);
    for (db::Recordset rs = Db().Open(QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbOutPatient WHERE ISNULL(RecordStatus, '') <> 'R' "
                                                     "AND CONVERT(VARCHAR(10), AdmDate, 101) = '12/14/2026'"));
         !rs.Eof(); rs.MoveNext())
        EXPECT_TRUE(day.contains(rs.Text(0))) << rs.Text(0).toStdString();

    const reports::Opening* current = Run(QStringLiteral("mnuCurrentlyConfined"));
    ASSERT_NE(current, nullptr);
    const QString confined = Pdf(*current->report);
    for (db::Recordset rs = Db().Open(QStringLiteral("SELECT p.IDNum FROM PATIENT_DATA..tbPatient p JOIN PATIENT_DATA..tbERMaster e "
                                                     "ON e.IDNum = p.OPDIdNum WHERE p.DcrDate IS NULL"));
         !rs.Eof(); rs.MoveNext())
        EXPECT_TRUE(confined.contains(rs.Text(0))) << rs.Text(0).toStdString();
    user.OnModal(QStringLiteral("frmReport"), [](QDialog& window) {
        auto& picker = static_cast<frmReport&>(window);
        picker.dtpFrom->setDate(QDate(2026, 11, 1));
        picker.cmdOption_Click(0);
    });
    const reports::Opening* byDate = Run(QStringLiteral("mnuConfinementDate"));
    ASSERT_NE(byDate, nullptr);
    EXPECT_GT(report_lines::RowCount(byDate->report->Rendered()), report_lines::RowCount(current->report->Rendered()));
}

// By Service: at DUV the month picker and no staging; elsewhere the period staged for this workstation
// first, its totals in the report.
TEST_F(CensusReportTest, BySummaryStagesOnlyAwayFromDUV)
{
    ui::Script user([](const QString&) {});
    session::App().site.SiteCode = QStringLiteral("DUV");
    user.OnModal(QStringLiteral("frmReportDate"), [](QDialog& window) { static_cast<ReportPicker&>(window).cmdOption_Click(0); });
    ASSERT_NE(Run(QStringLiteral("mnuSummary")), nullptr);
    EXPECT_EQ(CountRows(QStringLiteral("PATIENT_DATA..tbERSummaryService")), 0);

    session::App().site.SiteCode = QStringLiteral("KLU");
    user.OnModal(QStringLiteral("frmReport"), [](QDialog& window) {
        auto& picker = static_cast<frmReport&>(window);
        picker.dtpFrom->setDate(QDate(2026, 11, 15));
        picker.cmdOption_Click(0);
    });
    const reports::Opening* summary = Run(QStringLiteral("mnuSummary"));
    ASSERT_NE(summary, nullptr);
    const int visits = Db().Open(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient o JOIN PATIENT_DATA..tbERMaster e "
                                                "ON e.IDNum = o.IDNum WHERE ISNULL(o.RecordStatus, '') <> 'R' "
                                                "AND o.AdmDate >= '11/15/2026' AND o.AdmDate < '12/15/2026'")).Int(0);
    EXPECT_EQ(report_lines::RowCount(summary->report->Rendered()),
              Db().Open(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERSummaryService")).Int(0));
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT SUM(Visits) FROM PATIENT_DATA..tbERSummaryService WHERE Workstation = ?"),
                        {db::WorkstationName()}).Int(0), visits);
}

// A workstation that stages the summary by service for its period and prints it: the visits its report
// counts. Arguments: the hospital file, the workstation's name, the first and the last day.
int StageAndPrintSummary(const QStringList& args)
{
    db::SetWorkstationName(args.value(1));
    auto conn = server::Open(args.value(0), false);
    if (!SayReadyAndWaitForGo())
        return 1;
    conn->Call(QStringLiteral("PATIENT_DATA..ER_SummaryService"), {args.value(2), args.value(3)});
    auto report = reports::Report::Open(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Reports/ERSummaryByService.RPT")), *conn);
    report->SetParameterValues({QStringLiteral("H"), QStringLiteral("A"), args.value(2), args.value(3)});
    int visits = 0;
    for (const reports::LayoutItem& item : report->Rendered().items)
        if (item.kind == reports::LayoutItem::Kind::Row)
            visits += item.cells.value(1).text.toInt();
    Say(QString::number(visits));
    return 0;
}
const ChildRoutineRegistration kStageAndPrintSummary("stage-and-print-summary", StageAndPrintSummary);

// Two workstations staging two periods at the same moment each print the visits of their own period.
TEST_F(CensusReportTest, TwoWorkstationsStagingAtOnceEachPrintTheirOwnPeriod)
{
    const auto visitsBetween = [this](const char* from, const char* to) {
        return Db().Open(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient o JOIN PATIENT_DATA..tbERMaster e ON e.IDNum = o.IDNum "
                                        "WHERE ISNULL(o.RecordStatus, '') <> 'R' AND o.AdmDate >= CONVERT(DATETIME, ?) "
                                        "AND o.AdmDate < DATEADD(dd, 1, CONVERT(DATETIME, ?))"),
                         {QLatin1String(from), QLatin1String(to)})
            .Int(0);
    };
    const int november = visitsBetween("11/15/2026", "11/30/2026");
    const int december = visitsBetween("12/01/2026", "12/14/2026");
    ASSERT_NE(november, december);
    auto first = StartChild(QStringLiteral("stage-and-print-summary"), {HospitalPath(), "ER-STATION-1", "11/15/2026", "11/30/2026"});
    auto second = StartChild(QStringLiteral("stage-and-print-summary"), {HospitalPath(), "ER-STATION-2", "12/01/2026", "12/14/2026"});
    ASSERT_TRUE(GoTogether({first.get(), second.get()}));
    EXPECT_EQ(FinishChild(*first).value(0).toInt(), november);
    EXPECT_EQ(FinishChild(*second).value(0).toInt(), december);
}

// The census window: "All Shift" chosen and the server's moment shown at opening; View prints in the
// medication-sheet window and keeps the window open; the Company/HMO whole day sends "8".
TEST_F(CensusReportTest, TheCensusWindowPrintsTheChosenShift)
{
    QStringList lines;
    Ui().OnModal(QStringLiteral("frmCensusbyShift"), [&](QDialog& window) {
        auto& census = static_cast<frmCensusbyShift&>(window);
        EXPECT_TRUE(census.Option1[3]->isChecked());
        EXPECT_EQ(census.dtpDate->dateTime(), FixedNow());
        Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.reject(); });
        census.Command1_Click(0);
        census.Option1[7]->setChecked(true);
        Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.reject(); });
        census.Command1_Click(0);
        EXPECT_FALSE(census.result() == QDialog::Accepted);
        census.Command1_Click(1);
    });
    session::WiredCommand(QStringLiteral("mnuCensusByShift"))();
    for (const reports::Opening& opening : Reports().Openings())
        lines << Line(opening);
    const QString day = QStringLiteral("12/14/2026 9:30:00 AM");
    EXPECT_EQ(lines, (QStringList{"ReportERCensus.RPT[" + day + "," + day + ",DEMO HOSPITAL,1 MAIN ST,4] \"ER Census Report\" sheet 125",
                                  "ReportERCensus.RPT[" + day + "," + day + ",DEMO HOSPITAL,1 MAIN ST,8] \"ER Census Report\" sheet 125"}));
    EXPECT_GT(report_lines::RowCount(Reports().Openings().first().report->Rendered()),
              report_lines::RowCount(Reports().Openings().last().report->Rendered()));
}


// Views the census of one shift of a day in the census window, as the nurse picks them.
void ViewCensusOfShift(const QDate& day, int option)
{
    ui::Script user([](const QString&) {});
    user.OnModal(QStringLiteral("frmCensusbyShift"), [&](QDialog& window) {
        auto& census = static_cast<frmCensusbyShift&>(window);
        census.dtpDate->setDate(day);
        census.Option1[size_t(option)]->setChecked(true);
        user.OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.reject(); });
        census.Command1_Click(0);
        census.Command1_Click(1);
    });
    session::WiredCommand(QStringLiteral("mnuCensusByShift"))();
}

// Each shift takes the arrivals of its hours, company and HMO patients alone where it says so; the night
// shift of a day runs from 11:00 PM of that day to 7:00 AM of the next, and the whole day is its calendar day.
TEST_F(CensusReportTest, EachShiftTakesItsHoursTheNightShiftRunningIntoTheNextMorning)
{
    const QDate day(2026, 6, 3);
    const QString company = build::AddCompany(Db());
    QMap<QString, QString> visits;  // arrival -> visit number
    const auto arrive = [&](const QString& name, int days, const QTime& at, const QString& account) {
        visits.insert(name, build::AddErVisit(Db(), {.visit = {.AdmDate = QDateTime(day.addDays(days), at), .AccountNum = account}}));
    };
    arrive(QStringLiteral("02:00"), 0, QTime(2, 0), company);
    arrive(QStringLiteral("06:59"), 0, QTime(6, 59), company);
    arrive(QStringLiteral("07:00"), 0, QTime(7, 0), company);
    arrive(QStringLiteral("14:59"), 0, QTime(14, 59), company);
    arrive(QStringLiteral("15:00"), 0, QTime(15, 0), company);
    arrive(QStringLiteral("22:59"), 0, QTime(22, 59), company);
    arrive(QStringLiteral("23:00"), 0, QTime(23, 0), company);
    arrive(QStringLiteral("next 02:00"), 1, QTime(2, 0), company);
    arrive(QStringLiteral("next 02:00 personal"), 1, QTime(2, 0), QString());
    arrive(QStringLiteral("next 06:59"), 1, QTime(6, 59), company);
    arrive(QStringLiteral("next 07:00"), 1, QTime(7, 0), company);
    const struct {
        int option;  // as picked in the window: 0 the first shift ... 7 the whole day of company and HMO patients
        QStringList listed;
    } cases[] = {
        {0, {"07:00", "14:59"}},
        {1, {"15:00", "22:59"}},
        {2, {"23:00", "next 02:00", "next 02:00 personal", "next 06:59"}},
        {3, {"02:00", "06:59", "07:00", "14:59", "15:00", "22:59", "23:00"}},
        {6, {"23:00", "next 02:00", "next 06:59"}},
        {7, {"02:00", "06:59", "07:00", "14:59", "15:00", "22:59", "23:00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        const qsizetype before = Reports().Openings().size();
        ViewCensusOfShift(day, c.option);
        ASSERT_EQ(Reports().Openings().size(), before + 1);
        const QString text = Pdf(*Reports().Openings().last().report);
        QStringList listed;
        for (auto it = visits.cbegin(); it != visits.cend(); ++it)
            if (text.contains(it.value()))
                listed << it.key();
        QStringList expected = c.listed;
        expected.sort();
        listed.sort();
        EXPECT_EQ(listed.join(u',').toStdString(), expected.join(u',').toStdString());
    }
}

}  // namespace
