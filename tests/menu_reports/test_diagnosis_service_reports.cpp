#include "components/codes/CodeFinder.h"
#include "components/frmPickList.h"
#include "tests/menu_reports/ReportRowTest.h"

namespace {

class DiagnosisServiceReportTest : public ReportRowTest {
protected:
    void SetUp() override
    {
        ReportRowTest::SetUp();
        auto search = std::make_shared<CodeFinder::clsCodeSearch>();
        search->Connection = &Db();
        session::App().components.CodeSearch = search;
    }

    // The user's answer in the next list of services: the line of that code, or none when empty.
    void PickService(ui::Script& user, const QString& code)
    {
        user.OnModal(QStringLiteral("frmCodeSearchList"), [code](QDialog& dialog) {
            auto& list = static_cast<components::frmPickList&>(dialog);
            if (code.isEmpty()) {
                list.reject();
                return;
            }
            ASSERT_TRUE(list.SelectRow(0, code)) << code.toStdString();
            list.cmdOK_Click();
        });
    }

    // The cells of the rendered row whose column holds the text; empty when none does.
    static QStringList RowWith(const reports::Layout& layout, int column, const QString& text)
    {
        for (const reports::LayoutItem& item : layout.items) {
            if (item.kind != reports::LayoutItem::Kind::Row || item.cells.value(column).text != text)
                continue;
            QStringList cells;
            for (const auto& cell : item.cells)
                cells << cell.text;
            return cells;
        }
        return {};
    }
};

struct DiagnosisRowCase {
    const char* control;
    PickerAnswer answer;
    QString line;
};

// Every diagnosis, stay, waiting-time, service, registry and demography row through its picker (and the
// list of services) on the demo hospital: staging, template, values and title; each prints rows.
TEST_F(DiagnosisServiceReportTest, EveryRowOpensItsTemplateWithItsValues)
{
    const QString p = QStringLiteral("11/15/2026,12/14/2026");
    const QString d = QStringLiteral("12/14/2026,12/14/2026");
    const QString m = QStringLiteral("12/01/2026,12/31/2026");
    const QString y = QStringLiteral("01/01/2026,12/31/2026");
    const QString h = QStringLiteral(",DEMO HOSPITAL,1 MAIN ST");
    const PickerAnswer today = {};
    const PickerAnswer yesterday = {.day = QDate(2026, 12, 13)};
    const std::vector<DiagnosisRowCase> cases = {
        {"mnuERDiagnosisDaily", yesterday, "SummaryERDiagnosis.RPT[12/13/2026,ERTEST,D,] \"Daily Summary of ER Patient's Diagnosis\" viewer 125"},
        {"mnuERDiagnosisMonthly", yesterday, "SummaryERDiagnosis.RPT[12/13/2026,ERTEST,M,] \"Monthly Summary of ER Patient's Diagnosis\" viewer 125"},
        {"mnuERDiagnosisYearly", yesterday, "SummaryERDiagnosis.RPT[12/13/2026,ERTEST,Y,] \"Yearly Summary of ER Patient's Diagnosis\" viewer 125"},
        {"mnuPxDiagnosisPerService", today,
         "EROPDDiagnosisPerService.RPT[12/14/2026,ERTEST,O,M,IM] \"Summary of ER OPD Patients Per Diagnosis (per service)\" viewer 125"},
        {"mnuTop10", today, "ER_Top10_LeadingCauses.rpt[" + p + "] \"Top 10 Leading Causes of ER Cases\" viewer 125"},
        {"mnuBRLOTotalStayDays", yesterday, "LengthOfStayDays.rpt[12/13/2026,12/13/2026" + h + "] \"Total Length of Stay (Days) at ER Report\" viewer 125"},
        {"mnuTotalLengthDay", today, "Length Of Stay.RPT[" + d + h + "] \"Total Length of Stay at ER Report\" viewer 125"},
        {"mnuTotalLengthMonth", today, "Length Of Stay.RPT[" + m + h + "] \"Total Length of Stay at ER Report\" viewer 125"},
        {"mnuTotalLengthYear", today, "Length Of Stay.RPT[" + y + h + "] \"Total Length of Stay at ER Report\" viewer 125"},
        {"mnuTotalLengthPeriod", today, "Length Of Stay.RPT[" + p + h + "] \"Total Length of Stay at ER Report\" viewer 125"},
        {"mnuLength", today, "Length Of Stay.RPT[" + p + h + "] \"Total Length of Stay at ER Report\" viewer 125"},
        {"mnuWaitingTime", today, "PxWaitingTime.RPT[" + p + h + "] \"ER Patient Waiting Time)\" viewer 125"},
        {"mnuSumServiceDay", today, "ERSummaryByService.RPT[DEMO HOSPITAL,1 MAIN ST] \"Summary By Service Report\" viewer 125"},
        {"mnuSumServiceMonth", today, "ERSummaryByService.RPT[DEMO HOSPITAL,1 MAIN ST] \"Summary By Service Report\" viewer 125"},
        {"mnuSumServiceYear", today, "ERSummaryByService.RPT[DEMO HOSPITAL,1 MAIN ST] \"Summary By Service Report\" viewer 125"},
        {"mnuSumServicePeriod", today, "ERSummaryByService.RPT[DEMO HOSPITAL,1 MAIN ST] \"Summary By Service Report\" viewer 125"},
        {"mnuProfServMonth", today, "ER_ProfServices_Report_Dorv.rpt[" + m + "] \"Report On Professional Services\" viewer 125"},
        {"mnuProfServYear", today, "ER_ProfServices_Report_Dorv.rpt[" + y + "] \"Report On Professional Services\" viewer 125"},
        {"mnuProfServPeriod", today, "ER_ProfServices_Report_Dorv.rpt[" + p + "] \"Report On Professional Services\" viewer 125"},
        {"mnuAOPDay", today, "Age Of Patient.RPT[" + d + h + "] \"Age Of Patient Report\" viewer 125"},
        {"mnuAOPMonth", today, "Age Of Patient.RPT[" + m + h + "] \"Age Of Patient Report\" viewer 125"},
        {"mnuAOPYear", today, "Age Of Patient.RPT[" + y + h + "] \"Age Of Patient Report\" viewer 125"},
        {"mnuAOPPeriod", today, "Age Of Patient.RPT[" + p + h + "] \"Age Of Patient Report\" viewer 125"},
        {"mnuConsultation", today, "Consultation Report.RPT[" + p + h + "] \"Consultation Report\" viewer 125"},
        {"mnuSubEmployee(0)", {.day = QDate(2026, 12, 12)}, "ER_Employees_Report.rpt[12/12/2026,12/12/2026] \"Report On Employees\" viewer 125"},
        {"mnuSubEmployee(1)", today, "ER_Employees_Report.rpt[" + m + "] \"Report On Employees\" viewer 125"},
        {"mnuSubEmployee(2)", today, "ER_Employees_Report.rpt[" + y + "] \"Report On Employees\" viewer 125"},
        {"mnuSubEmployee(3)", today, "ER_Employees_Report.rpt[" + p + "] \"Report On Employees\" viewer 125"},
        {"mnuPxRegDay", today, "ER_Registry_Report_Dorv.rpt[" + d + "] \"Patient Registry Report\" viewer 125"},
        {"mnuPxRegMonth", today, "ER_Registry_Report_Dorv.rpt[" + m + "] \"Patient Registry Report\" viewer 125"},
        {"mnuPxRegYear", today, "ER_Registry_Report_Dorv.rpt[" + y + "] \"Patient Registry Report\" viewer 125"},
        {"mnuPxRegPeriod", today, "ER_Registry_Report_Dorv.rpt[" + p + "] \"Patient Registry Report\" viewer 125"},
        {"mnuRegionalDay", today, "Consultation Report.RPT[" + d + h + "] \"Consultation Report\" viewer 125"},
        {"mnuRegionalMonth", today, "Consultation Report.RPT[" + m + h + "] \"Consultation Report\" viewer 125"},
        {"mnuRegionalYear", today, "Consultation Report.RPT[" + y + h + "] \"Consultation Report\" viewer 125"},
        {"mnuRegionalPeriod", today, "Consultation Report.RPT[" + p + h + "] \"Consultation Report\" viewer 125"},
        {"mnuDemography", today, "SummaryOfDemography.RPT[" + p + "] \"ER Summary Of Demography Report\" viewer 125"},
    };
    for (const DiagnosisRowCase& c : cases) {
        SCOPED_TRACE(c.control);
        ui::Script user([](const QString&) {});
        Answer(user, c.answer);
        PickService(user, QStringLiteral("IM"));
        const reports::Opening* opening = Run(QLatin1String(c.control));
        ASSERT_NE(opening, nullptr);
        EXPECT_TRUE(user.Boxes().isEmpty()) << user.Boxes().value(0).text.toStdString();
        EXPECT_EQ(report_lines::Line(*opening), c.line);
        EXPECT_FALSE(Pdf(*opening->report).isEmpty());
        EXPECT_GT(report_lines::RowCount(opening->report->Rendered()), 0);
    }
}

// The ten most frequent diagnoses of the period, the most frequent first, however many codes the visits bear.
TEST_F(DiagnosisServiceReportTest, TopTenListsTheTenMostFrequentFirst)
{
    for (const char* code : {"K35.8", "K80.1", "N18.5", "S52.5", "W54"})
        build::AddErVisit(Db(), {.visit = {.AdmDate = QDateTime(QDate(2026, 12, 1), QTime(9, 0)), .history = {{"DiagnosisID1", code}}}});
    const reports::Opening* opening = RunAnswered(QStringLiteral("mnuTop10"));
    ASSERT_NE(opening, nullptr);
    QStringList codes;
    for (const reports::LayoutItem& item : opening->report->Rendered().items)
        if (item.kind == reports::LayoutItem::Kind::Row)
            codes << item.cells.value(0).text;
    ASSERT_EQ(codes.size(), 10);
    EXPECT_EQ(codes.first(), QStringLiteral("J18.9"));
}

// The waiting time of a visit: the minutes from arrival to the doctor's first look.
TEST_F(DiagnosisServiceReportTest, WaitingTimeCountsTheMinutesToTheFirstLook)
{
    const QDateTime arrived(QDate(2026, 12, 10), QTime(8, 5));
    const QString idNum = build::AddErVisit(
        Db(), {.visit = {.AdmDate = arrived}, .erMaster = {{"TimeArrived", arrived}, {"TimeSeen", arrived.addSecs(47 * 60)}}});
    const reports::Opening* opening = RunAnswered(QStringLiteral("mnuWaitingTime"));
    ASSERT_NE(opening, nullptr);
    const QStringList row = RowWith(opening->report->Rendered(), 1, idNum);
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row.last(), QStringLiteral("47"));
}

// Summary by Service By Month: the month staged for this workstation, its figures per service, its period
// in the heading though the report is handed only the hospital's texts.
TEST_F(DiagnosisServiceReportTest, SummaryByServiceByMonthPrintsTheStagedMonth)
{
    const reports::Opening* opening = RunAnswered(QStringLiteral("mnuSumServiceMonth"), {.month = QDate(2026, 11, 20)});
    ASSERT_NE(opening, nullptr);
    const QString text = Pdf(*opening->report);
    EXPECT_TRUE(text.contains(QStringLiteral("Period: 11/01/2026 to 11/30/2026"))) << text.toStdString();
    db::Recordset rs = Db().Open(QStringLiteral("SELECT s.Service, COUNT(*) FROM PATIENT_DATA..tbOutPatient o "
                                                "JOIN PATIENT_DATA..tbERMaster e ON e.IDNum = o.IDNum "
                                                "JOIN BUILD_FILE..tbCoService s ON s.ServiceID = o.ServiceID1 "
                                                "WHERE ISNULL(o.RecordStatus, '') <> 'R' AND o.AdmDate >= '11/01/2026' "
                                                "AND o.AdmDate < '12/01/2026' GROUP BY s.Service"));
    int services = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++services) {
        const QStringList row = RowWith(opening->report->Rendered(), 0, rs.Text(0));
        ASSERT_FALSE(row.isEmpty()) << rs.Text(0).toStdString();
        EXPECT_EQ(row.value(1).toInt(), rs.Int(1)) << rs.Text(0).toStdString();
    }
    EXPECT_GT(services, 1);
}

// Age of Patient By Year: the age in whole years at arrival, a birthday not yet reached that year not
// counted; one person seen the day before and the day of turning 20.
TEST_F(DiagnosisServiceReportTest, AgeOfPatientByYearCountsTheBirthdayReached)
{
    const auto groupTotal = [this](const char* group) {
        const reports::Opening* opening = RunAnswered(QStringLiteral("mnuAOPYear"));
        return opening ? RowWith(opening->report->Rendered(), 0, QLatin1String(group)).value(3).toInt() : -1;
    };
    const int teensBefore = groupTotal("13 - 19");
    const int adultsBefore = groupTotal("20 - 59");
    const QString person = build::AddPatient(Db(), {.BirthDate = QDate(2006, 6, 1)});
    build::AddErVisit(Db(), {.visit = {.HospNum = person, .AdmDate = QDateTime(QDate(2026, 5, 31), QTime(23, 0))}});
    build::AddErVisit(Db(), {.visit = {.HospNum = person, .AdmDate = QDateTime(QDate(2026, 6, 1), QTime(1, 0))}});
    EXPECT_EQ(groupTotal("13 - 19"), teensBefore + 1);
    EXPECT_EQ(groupTotal("20 - 59"), adultsBefore + 1);
}

// The per-service summary: no service chosen, or a service without a code, ends it before any date is
// asked; a month picker cancelled after the service ends it too.
TEST_F(DiagnosisServiceReportTest, NoServiceChosenAsksNoDate)
{
    InsertRow(QStringLiteral("BUILD_FILE..tbCoService"), {{"ServiceID", ""}, {"Service", "UNCODED SERVICE"}});
    for (const bool codeless : {false, true}) {
        SCOPED_TRACE(codeless ? "codeless" : "cancelled");
        ui::Script user([](const QString&) {});
        user.OnModal(QStringLiteral("frmCodeSearchList"), [codeless](QDialog& dialog) {
            auto& list = static_cast<components::frmPickList&>(dialog);
            if (!codeless) {
                list.reject();
                return;
            }
            ASSERT_TRUE(list.SelectRow(1, QStringLiteral("UNCODED SERVICE")));
            list.cmdOK_Click();
        });
        EXPECT_EQ(Run(QStringLiteral("mnuPxDiagnosisPerService")), nullptr);
        EXPECT_EQ(user.ModalsRun(), QStringList({"frmCodeSearchList"}));
    }    // A service chosen and the month picker cancelled: nothing either.
    ui::Script user([](const QString&) {});
    PickService(user, QStringLiteral("IM"));
    user.OnModal(QStringLiteral("frmReportDate"), [](QDialog& window) { window.reject(); });
    EXPECT_EQ(Run(QStringLiteral("mnuPxDiagnosisPerService")), nullptr);
    EXPECT_TRUE(user.Boxes().isEmpty());
}

}  // namespace
