#include "platform/db/ServerClock.h"
#include "tests/menu_reports/ReportRowTest.h"

namespace {

using report_lines::Line;

class AdmissionReportTest : public ReportRowTest {
protected:
    // An ER visit that arrived at the moment given, with its disposition letter; answers its IdNum.
    QString AddArrival(const QDateTime& arrived, const QString& disposition = QStringLiteral("E"), const QDateTime& left = {})
    {
        return build::AddErVisit(Db(), {.visit = {.AdmDate = arrived, .DcrDate = left, .outPatient = {{"OPDStatus", disposition}}},
                                        .erMaster = {{"TimeArrived", arrived}}});
    }
};

struct AdmissionRowCase {
    const char* control;
    PickerAnswer answer;
    QString line;  // as report_lines::Line writes the opening
};

// Every admission, discharge and outcome row, run from its menu item through its picker: the template, the
// values in order with their kinds, the title and the window; each prints rows on the demo hospital. The
// rows run in this order, so the day picker of a By Day item shows whatever mode the row before it set.
TEST_F(AdmissionReportTest, EveryRowOpensItsTemplateWithItsValues)
{
    const QString p = QStringLiteral("11/15/2026,12/14/2026");  // the FROM/TO picker's period
    const QString d = QStringLiteral("12/14/2026,12/14/2026");  // the day picker's day, twice
    const QString m = QStringLiteral("12/01/2026,12/31/2026");
    const QString y = QStringLiteral("01/01/2026,12/31/2026");
    const PickerAnswer day = {};
    const PickerAnswer secondShift = {.day = QDate(2026, 12, 13), .shift = 1};
    const std::vector<AdmissionRowCase> cases = {
        {"mnuAgeAdm", day, "AgeOfInPatient.RPT[" + p + ",DEMO HOSPITAL,1 MAIN ST] \"Age Of In Patient Report\" viewer 125"},
        {"mnuShiftERAdm", secondShift, "SummaryERAdmission.RPT[12/13/2026,ERTEST,S,2] \"Summary of ER Admission by Shift\" viewer 125"},
        {"mnuDailyAdm", day, "SummaryERAdmission.RPT[12/14/2026,ERTEST,D,] \"Daily Summary of ER Admission\" viewer 125"},
        {"mnuMonthlyAdm", day, "SummaryERAdmission.RPT[12/14/2026,ERTEST,M,] \"Monthly Summary of ER Admission\" viewer 125"},
        {"mnuYearlyAdm", day, "SummaryERAdmission.RPT[12/14/2026,ERTEST,Y,] \"Yearly Summary of ER Admission\" viewer 125"},
        {"mnuERAdmDay", day, "ER_Census_Report_New.RPT[" + d + "] \"Daily Census Report\" viewer 125"},
        {"mnuERAdmMonth", day, "ER_Census_Report_New.RPT[" + m + "] \"Daily Census Report\" viewer 125"},
        {"mnuERAdmYear", day, "ER_Census_Report_New.RPT[" + y + "] \"Daily Census Report\" viewer 125"},
        {"mnuERAdmPeriod", day, "ER_Census_Report_New.RPT[" + p + "] \"Daily Census Report\" viewer 125"},
        {"mnuERAdmissionRec", secondShift, "ERAdmissionRecord.RPT[12/13/2026,ERTEST,S,2] \"ER Admission Record\" viewer 125"},
        {"mnuERDischargesDay", day, "ER_Discharges_Report_New.RPT[" + d + "] \"Discharges Report\" viewer 125"},
        {"mnuERDischargesMonth", day, "ER_Discharges_Report_New.RPT[" + m + "] \"Discharges Report\" viewer 125"},
        {"mnuERDischargesYear", day, "ER_Discharges_Report_New.RPT[" + y + "] \"Discharges Report\" viewer 125"},
        {"mnuERDischargesPeriod", day, "ER_Discharges_Report_New.RPT[" + p + "] \"Discharges Report\" viewer 125"},
        {"mnuDischargereport", day, "ERDischargeReport.RPT[" + p + "] \"ER Discharge Report\" viewer 125"},
        {"mnuEROPDDaily", day, "SummaryEROPDPatients.RPT[12/14/2026,ERTEST,O,D] \"Daily Summary of ER OPD Patients\" viewer 125"},
        {"mnuEROPDMonthly", day, "SummaryEROPDPatients.RPT[12/14/2026,ERTEST,O,M] \"Monthly Summary of ER OPD Patients\" viewer 125"},
        {"mnuEROPDYearly", day, "SummaryEROPDPatients.RPT[12/14/2026,ERTEST,O,Y] \"Yearly Summary of ER OPD Patients\" viewer 125"},
        {"mnuDOA", day, "DeadonArrival.RPT[12/14/2026,ERTEST] \"Dean on Arrival Census Report\" viewer 125"},
        {"mnuERDeath", day, "ERDeath_24hrConfinedPatient.RPT[12/14/2026,ERTEST] \"ER Death and 24hrs Stay\" viewer 125"},
        {"mnuTransferred", day, "Transferred.RPT[12/14/2026,ERTEST] \"Transferred Patients Census Report\" viewer 125"},
        {"mnuMedicolegal", day, "MedicoLegalCensus.RPT[12/14/2026,ERTEST] \"Medico-Legal Cases\" viewer 125"},
        {"mnuDOADay", {.day = QDate(2026, 12, 10)}, "DOA_Repor.rpt[12/10/2026,12/10/2026] \"Dead-on-Arrial Report\" viewer 125"},
        {"mnuDOAMonth", day, "DOA_Repor.rpt[" + m + "] \"Dead-on-Arrival Report\" viewer 125"},
        {"mnuDOAYear", day, "DOA_Repor.rpt[" + y + "] \"Dead-on-Arrival Report\" viewer 125"},
        {"mnuDOAPeriod", day, "DOA_Repor.rpt[" + p + "] \"Dead-on-Arrival Report\" viewer 125"},
        {"mnuExpiredDay", {.day = QDate(2026, 12, 8)}, "Expired Patient.RPT[12/08/2026,12/08/2026] \"Report On Expired Patient\" viewer 125"},
        {"mnuExpiredMonth", day, "Expired Patient.RPT[" + m + "] \"Report On Expired Patient\" viewer 125"},
        {"mnuExpiredYear", day, "Expired Patient.RPT[" + y + "] \"Report On Expired Patient\" viewer 125"},
        {"mnuExpiredPeriod", day, "Expired Patient.RPT[" + p + "] \"Report On Expired Patient\" viewer 125"},
        {"mnuSubAbsconded(0)", {.day = QDate(2026, 12, 6)}, "ER Absconded.rpt[12/06/2026,12/06/2026] \"Absconded Report\" viewer 125"},
        {"mnuSubAbsconded(1)", day, "ER Absconded.rpt[" + m + "] \"Absconded Report\" viewer 125"},
        {"mnuSubAbsconded(2)", day, "ER Absconded.rpt[" + y + "] \"Absconded Report\" viewer 125"},
        {"mnuSubAbsconded(3)", day, "ER Absconded.rpt[" + p + "] \"Absconded Report\" viewer 125"},
    };
    for (const AdmissionRowCase& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(RunAndRender(QLatin1String(c.control), c.answer), c.line);
    }
}

// A month's By Day item after a month census: the day picker still shows the month form the census left,
// and the row hands the whole date picked, day included, twice.
TEST_F(AdmissionReportTest, ByDayAfterAMonthCensusShowsTheMonthForm)
{
    ASSERT_NE(RunAnswered(QStringLiteral("mnuMedicolegal")), nullptr);
    QString shown;
    ui::Script user([](const QString&) {});
    user.OnModal(QStringLiteral("frmReportDate"), [&](QDialog& window) {
        auto& picker = static_cast<frmReportDate&>(window);
        shown = picker.dtpDate->displayFormat();
        picker.dtpDate->setDate(QDate(2026, 12, 8));
        picker.cmdOption_Click(0);
    });
    const reports::Opening* expired = Run(QStringLiteral("mnuExpiredDay"));
    ASSERT_NE(expired, nullptr);
    EXPECT_EQ(shown, QStringLiteral("MM/yyyy"));
    EXPECT_EQ(report_lines::Values(expired->values), QStringLiteral("[12/08/2026,12/08/2026]"));
}

// ER Admissions By Month for a leap February: the first and the 29th, and the visits that arrived from the
// first minute of the month to the last, not those a minute outside it.
TEST_F(AdmissionReportTest, AdmissionsByMonthTakeTheWholeLeapFebruary)
{
    const QString before = AddArrival(QDateTime(QDate(2024, 1, 31), QTime(23, 59)));
    const QString first = AddArrival(QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
    const QString last = AddArrival(QDateTime(QDate(2024, 2, 29), QTime(23, 59)));
    const QString after = AddArrival(QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    const reports::Opening* opening = RunAnswered(QStringLiteral("mnuERAdmMonth"), {.month = QDate(2024, 2, 17)});
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(report_lines::Values(opening->values), QStringLiteral("[02/01/2024,02/29/2024]"));
    const QString text = Pdf(*opening->report);
    EXPECT_TRUE(text.contains(first) && text.contains(last)) << text.toStdString();
    EXPECT_FALSE(text.contains(before) || text.contains(after)) << text.toStdString();
    EXPECT_EQ(report_lines::RowCount(opening->report->Rendered()), 2);
}

// The summaries by shift: "S" and the shift of the picked day, from its first minute (2pm for "2") to the
// minute before the next shift; the admission record reads the same shift.
TEST_F(AdmissionReportTest, TheShiftSummariesTakeTheVisitsOfThatShift)
{
    const QDate day(2026, 6, 3);
    const QString morning = AddArrival(QDateTime(day, QTime(13, 59)));
    const QString start = AddArrival(QDateTime(day, QTime(14, 0)), QStringLiteral("A"));
    const QString end = AddArrival(QDateTime(day, QTime(21, 59)), QStringLiteral("X"));
    const QString night = AddArrival(QDateTime(day, QTime(22, 0)));
    for (const char* control : {"mnuShiftERAdm", "mnuERAdmissionRec"}) {
        SCOPED_TRACE(control);
        const reports::Opening* opening = RunAnswered(QLatin1String(control), {.day = day, .shift = 1});
        ASSERT_NE(opening, nullptr);
        EXPECT_EQ(report_lines::Values(opening->values), QStringLiteral("[06/03/2026,ERTEST,S,2]"));
        const QString text = Pdf(*opening->report);
        EXPECT_TRUE(text.contains(start) && text.contains(end)) << text.toStdString();
        EXPECT_FALSE(text.contains(morning) || text.contains(night)) << text.toStdString();
    }
    // The third shift runs past midnight into the next morning.
    const QString small = AddArrival(QDateTime(day.addDays(1), QTime(5, 59)));
    const reports::Opening* third = RunAnswered(QStringLiteral("mnuShiftERAdm"), {.day = day, .shift = 2});
    ASSERT_NE(third, nullptr);
    const QString text = Pdf(*third->report);
    EXPECT_TRUE(text.contains(night) && text.contains(small)) << text.toStdString();
    EXPECT_FALSE(text.contains(end)) << text.toStdString();
}

// Expired By Year: the year's deaths in the ER, by disposition or by the condition on discharge, and no
// patient brought in dead or sent home.
TEST_F(AdmissionReportTest, ExpiredByYearListsTheYearsDeaths)
{
    const QString byCondition = build::AddErVisit(
        Db(), {.visit = {.AdmDate = QDateTime(QDate(2026, 2, 1), QTime(8, 0)), .DcrDate = QDateTime(QDate(2026, 2, 1), QTime(11, 0))},
               .erMaster = {{"DischargeCondition", 2}}});
    const QString lastYear = AddArrival(QDateTime(QDate(2025, 12, 31), QTime(20, 0)), QStringLiteral("X"), QDateTime(QDate(2025, 12, 31), QTime(22, 0)));
    const reports::Opening* opening = RunAnswered(QStringLiteral("mnuExpiredYear"));
    ASSERT_NE(opening, nullptr);
    const QString text = Pdf(*opening->report);
    QStringList expected = {byCondition};
    for (db::Recordset rs = Db().Open(QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbOutPatient WHERE OPDStatus = 'X' "
                                                     "AND DcrDate >= '01/01/2026' AND DcrDate < '01/01/2027'"));
         !rs.Eof(); rs.MoveNext())
        expected << rs.Text(0);
    ASSERT_GE(expected.size(), 4);
    for (const QString& idNum : expected)
        EXPECT_TRUE(text.contains(idNum)) << idNum.toStdString();
    EXPECT_EQ(report_lines::RowCount(opening->report->Rendered()), expected.size());
    EXPECT_FALSE(text.contains(lastYear));
}

// Absconded By Period: the letter of absconding is the site's, "F" at most sites and "S" at BRLO, where "F"
// is a transfer.
TEST_F(AdmissionReportTest, AbscondedByPeriodReadsTheSitesLetter)
{
    const QDateTime arrived(QDate(2026, 12, 1), QTime(10, 0));
    const QString leftF = AddArrival(arrived, QStringLiteral("F"), arrived.addSecs(3600));
    const QString leftS = AddArrival(arrived, QStringLiteral("S"), arrived.addSecs(3600));
    const QString referred = AddArrival(arrived, QStringLiteral("T"), arrived.addSecs(3600));
    const reports::Opening* here = RunAnswered(QStringLiteral("mnuSubAbsconded(3)"));
    ASSERT_NE(here, nullptr);
    const QString text = Pdf(*here->report);
    EXPECT_TRUE(text.contains(leftF)) << text.toStdString();
    EXPECT_FALSE(text.contains(leftS) || text.contains(referred)) << text.toStdString();

    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = ?"), {QStringLiteral("BRLO")});
    const reports::Opening* atBRLO = RunAnswered(QStringLiteral("mnuSubAbsconded(3)"));
    ASSERT_NE(atBRLO, nullptr);
    const QString brlo = Pdf(*atBRLO->report);
    EXPECT_TRUE(brlo.contains(leftS)) << brlo.toStdString();
    EXPECT_FALSE(brlo.contains(leftF) || brlo.contains(referred)) << brlo.toStdString();
}

}  // namespace
