// The income, audit, charge, stock and price reports on the demo hospital, its shift on the tests' fixed
// day (12/14/2026): each menu item to its template and values, the income rights, and what the reports print.
#include <QDateEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include "menu_reports/ReportCommands.h"
#include "menu_reports/frmStockMonitoring.h"
#include "menu_reports/pickers/frmReport.h"
#include "menu_reports/pickers/frmReportRange.h"
#include "patients/list/PatientPick.h"
#include "platform/reports/Report.h"
#include "platform/server/EmbeddedServer.h"
#include "session/core/ProgramState.h"
#include "session/settings/HospitalSettings.h"
#include "session/shared/MenuCommands.h"
#include "tests/menu_reports/ReportLines.h"
#include "tests/support/ErTest.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using report_lines::Line;

class IncomeChargeReportTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        SetClock(FixedNow());
        server::LoadDemoData(Db());
        session::App().site.HospitalName = QStringLiteral("DEMO HOSPITAL");
        session::App().site.HospitalAddress = QStringLiteral("1 MAIN ST");
        session::App().session.StationCode = QStringLiteral("ER");
        menu_reports::WireReportCommands();
    }

    // Whichever picker the command shows: the period 11/15/2026 to 12/14/2026, the day 12/14/2026, December
    // 2026, the year 2026, the first shift of 12/14/2026.
    static void AnswerAnyPicker(ui::Script& user, QDate from = QDate(2026, 11, 15), QDate to = QDate(2026, 12, 14))
    {
        user.OnModal(QStringLiteral("frmReport"), [=](QDialog& window) {
            auto& picker = static_cast<frmReport&>(window);
            picker.dtpFrom->setDate(from);
            picker.dtpTo->setDate(to);
            picker.cmdOption_Click(0);
        });
        for (const char* name : {"frmReportDate", "frmReportMonth", "frmReportYear"})
            user.OnModal(QLatin1String(name), [](QDialog& window) { static_cast<ReportPicker&>(window).cmdOption_Click(0); });
        user.OnModal(QStringLiteral("frmReportRange"), [](QDialog& window) {
            auto& picker = static_cast<frmReportRange&>(window);
            picker.Option1[0]->setChecked(true);
            picker.cmdOption_Click(0);
        });
    }

    // Runs the control's command as its menu item does; the opening it made, if any.
    const reports::Opening* Run(const QString& control)
    {
        const qsizetype before = Reports().Openings().size();
        const session::Command command = session::WiredCommand(control);
        if (!command) {
            ADD_FAILURE() << "nothing wired to " << control.toStdString();
            return nullptr;
        }
        command();
        return Reports().Openings().size() > before ? &Reports().Openings().last() : nullptr;
    }

    QString Pdf(reports::Report& report)
    {
        const QString path = ProgramFolder() + QStringLiteral("/report.pdf");
        report.WritePdf(path);
        return PdfText(path);
    }

    // The demo's HMO visit of today picked from the Patient List, as the ledger reads it.
    void PickHmoVisit() { ASSERT_EQ(patients::PickPatient(1, "100010", "2600003B", false), patients::PickResult::Picked); }
};

struct IncomeRowCase {
    const char* control;
    const char* site;
    QString line;  // as report_lines::Line writes the opening
};

// Every row of the two families run from its menu item at its site through its picker: the template, the
// values in order with their kinds, the title and the window; each renders from the demo hospital with rows.
TEST_F(IncomeChargeReportTest, EveryRowOpensItsTemplateWithItsValues)
{
    GrantRights(TestUser(), QStringLiteral("|18|21"));
    PickHmoVisit();
    const session::CurrentPatientValues& patient = session::App().patient.CurrentPatient(PickKeyForTests());
    const QString p = QStringLiteral("11/15/2026,12/14/2026");
    const QString day = QStringLiteral("12/14/2026,12/14/2026");
    const QString month = QStringLiteral("12/01/2026,12/31/2026");
    const QString year = QStringLiteral("01/01/2026,12/31/2026");
    const QString hospital = QStringLiteral("DEMO HOSPITAL,1 MAIN ST");
    const QString ledger = QStringLiteral("Patient_Ledger.RPT[%1,,PATIENT'S ER LEDGER,%2,%3,%4,%5,2600003B,100010,%6,%7,%8,100010,2600003B,ER]")
                               .arg(hospital, patient.PatientName, patient.Address, patient.AccountNumber, patient.Company,
                                    patient.AdmissionDate, patient.DischargeDate, patient.RoomID);
    const auto brlo = [&](const QString& dates, const QString& file, const QString& values, const char* title) {
        return file + u'[' + values.arg(dates) + QStringLiteral("] \"%1\" viewer 125").arg(QLatin1String(title));
    };
    const QString audit = QStringLiteral("%1,") + hospital + QStringLiteral(",ER AUDIT REPORT");
    const QString monthly = hospital + QStringLiteral(",MONTHLY ER REPORT,%1");
    const QString cssr = QStringLiteral("%1,") + hospital;
    const std::vector<IncomeRowCase> cases = {
        {"mnuAudit", "KLU", "Audit_report.RPT[" + p + "," + hospital + ",ER AUDIT REPORT] \"Audit Report\" viewer 125"},
        {"mnuAudit", "DUV", "CardioAuditReport.RPT[" + p + "] \"Audit Report\" viewer 125"},
        {"mnuBRLOAuditDetailedDay", "BRLO", brlo(day, "Audit_report.RPT", audit, "Audit Report")},
        {"mnuBRLOAuditDetailedMonth", "BRLO", brlo(month, "Audit_report.RPT", audit, "Audit Report")},
        {"mnuBRLOAuditDetailedYear", "BRLO", brlo(year, "Audit_report.RPT", audit, "Audit Report")},
        {"mnuBRLOAuditDetailedPeriod", "BRLO", brlo(p, "Audit_report.RPT", audit, "Audit Report")},
        {"mnuBRLOAuditSummaryDay", "BRLO", brlo(day, "Monthly_Report.RPT", monthly, "Monthly Report")},
        {"mnuBRLOAuditSummaryMonth", "BRLO", brlo(month, "Monthly_Report.RPT", monthly, "Monthly Report")},
        {"mnuBRLOAuditSummaryYear", "BRLO", brlo(year, "Monthly_Report.RPT", monthly, "Monthly Report")},
        {"mnuBRLOAuditSummaryPeriod", "BRLO", brlo(p, "Monthly_Report.RPT", monthly, "Monthly Report")},
        {"mnuIncomeDay", "BRLO", brlo(day, "Cssr ConsumptionReport.rpt", cssr, "CSSR Consumption Report")},
        {"mnuIncomeMonth", "BRLO", brlo(month, "Cssr ConsumptionReport.rpt", cssr, "CSSR Consumption Report")},
        {"mnuIncomeYear", "BRLO", brlo(year, "Cssr ConsumptionReport.rpt", cssr, "CSSR Consumption Report")},
        {"mnuIncomePeriod", "BRLO", brlo(p, "Cssr ConsumptionReport.rpt", cssr, "CSSR Consumption Report")},
        {"mnuDetailed", "", "Nurse_Station_Income_Detailed.RPT[" + p + ",ER,False] \"Income Report (Detailed)\" viewer 125"},
        {"mnuOldIncomeDetailed", "", "Nurse_Station_Income_Detailed.RPT[" + p + ",ER,False] \"Income Report (Detailed)\" viewer 125"},
        {"mnuNewIncomeDetailed", "", "ProcedureCountJOLV.rpt[" + p + ",ER] \"Income Report (Detailed)\" viewer 125"},
        {"mnuSummaryI", "", "Nurse_Station_Income_Summary.RPT[" + p + ",ER,False] \"Income Report (Summary)\" viewer 125"},
        {"mnuOldIncomeSummary", "", "Nurse_Station_Income_Summary.RPT[" + p + ",ER,False] \"Income Report (Summary)\" viewer 125"},
        {"mnuNewIncomeSummary", "", "IncomeReportJOLV.rpt[" + p + ",ER] \"Income Report (Summary)\" viewer 125"},
        {"mnuEquipment", "", "EquipmentPostCharge.RPT[" + p + ",,EQ] \"Equipment Charges (EQ)\" viewer 125"},
        {"mnuERDaily", "", "DailyERTransaction.RPT[12/14/2026,,1] \"ER Daily Transaction\" viewer 125"},
        {"mnuERLOATxn", "", "DailyMonitorERLOATransaction.RPT[12/14/2026,ERTEST] \"Daily Monitoring of ER/LOA Transactions\" viewer 125"},
        {"mnuReplenishReport", "", "ReplenishmentReport.RPT[12/14/2026,ERTEST] \"Replenishment Report (Medicines & Supplies)\" viewer 125"},
        {"mnuLedger", "", ledger + " \"Patient Ledger\" viewer 125"},
        {"mnuProcedures", "KORBY", "ListProcedures.RPT[ER] \"List of Procedures and Supplies\" viewer 125"},
        {"mnuProcMeds", "NYBOR", "ListProceduresMeds.RPT[" + hospital + "] \"List of Clinical Procedures and Pharmacy\" viewer 125"},
        {"mnuMonthly", "KLU", "MonthlyReport.RPT[" + p + "] \"Monthly Report\" viewer 125"},
        {"mnuBreakdown", "", "Breakdown of ER Charges.RPT[" + p + "] \"Breakdown of ER Charges Report\" viewer 125"},
        {"mnuCash", "", "CashBasisAllPatients.RPT[] \"Cash Basis Report\" viewer 125"},
        {"mnuCSSR", "", "Cssr ConsumptionReport.rpt[" + p + "," + hospital + "] \"CSSR Consumption Report\" viewer 125"},
        {"mnuGSIS", "", "GSISMonitoring.rpt[" + p + "] \"GSIS Monitoring\" viewer 125"},
    };
    for (const IncomeRowCase& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " at " + c.site);
        session::App().site.SiteCode = QLatin1String(c.site);
        ui::Script user([](const QString&) {});
        AnswerAnyPicker(user);
        const reports::Opening* opening = Run(QLatin1String(c.control));
        ASSERT_NE(opening, nullptr);
        EXPECT_TRUE(user.Boxes().isEmpty()) << user.Boxes().value(0).text.toStdString();
        EXPECT_EQ(Line(*opening), c.line);
        const QString text = Pdf(*opening->report);
        EXPECT_FALSE(text.isEmpty());
        EXPECT_GT(report_lines::RowCount(opening->report->Rendered()), 0) << text.toStdString();
    }
}

// The income commands test the signed-in user's right before anything else: 18 for the detailed ones, 21
// for the summary ones; without it the command's own text and no picker.
TEST_F(IncomeChargeReportTest, IncomeRightsComeBeforeThePicker)
{
    const QString noDetailed = QStringLiteral("Sorry you don't have access right to view Detailed Income Report.");
    const QString noNewDetailed = QStringLiteral("Sorry, you don't have access right to view Detailed Income Report.");
    const QString noSummary = QStringLiteral("Sorry, you don't have access right to view Summary Income Report.");
    const QString picker = QStringLiteral("picker");
    struct Command {
        const char* control;
        bool detailed;
        QString refusal;
    };
    const Command commands[] = {{"mnuDetailed", true, noDetailed},       {"mnuOldIncomeDetailed", true, noDetailed},
                                {"mnuNewIncomeDetailed", true, noNewDetailed}, {"mnuSummaryI", false, noSummary},
                                {"mnuOldIncomeSummary", false, noSummary},   {"mnuNewIncomeSummary", false, noSummary}};
    struct Holder {
        const char* rights;
        bool detailed;
        bool summary;
    };
    const Holder holders[] = {{"", false, false}, {"|18", true, false}, {"|21", false, true}, {"|2|18|21", true, true}};
    for (const Holder& holder : holders) {
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"), {TestUser()});
        if (*holder.rights)
            GrantRights(TestUser(), QLatin1String(holder.rights));
        for (const Command& command : commands) {
            SCOPED_TRACE(std::string(command.control) + " for " + holder.rights);
            ui::Script user([](const QString&) {});
            user.OnModal(QStringLiteral("frmReport"), [](QDialog& window) { window.reject(); });
            user.Answer(ui::Button::Ok);
            Run(QLatin1String(command.control));
            const bool allowed = command.detailed ? holder.detailed : holder.summary;
            if (allowed) {
                EXPECT_TRUE(user.Boxes().isEmpty());
                EXPECT_TRUE(user.PendingModals().isEmpty()) << "the picker was not shown";
            } else {
                ASSERT_EQ(user.Boxes().size(), 1);
                EXPECT_EQ(user.Boxes()[0].text, command.refusal);
                EXPECT_EQ(user.Boxes()[0].title, "Notification");
                EXPECT_EQ(user.PendingModals(), QStringList{"frmReport"}) << "the picker was shown without the right";
            }
        }
    }
    EXPECT_TRUE(Reports().Openings().isEmpty());
}

// What the reports print for a few rows: the detailed income of a seeded day with and without amounts,
// the picked visit's ledger, the audit at DUV against elsewhere.
TEST_F(IncomeChargeReportTest, ReportsPrintTheSeededFigures)
{
    GrantRights(TestUser(), QStringLiteral("|18"));
    // A day of the month before with nothing of the demo on it: two lines and a revoked one.
    const QDateTime seeded(QDate(2026, 10, 1), QTime(10, 0));
    struct Posted {
        const char* item;
        int quantity;
        double amount;
    };
    for (const Posted& line : {Posted{"E001", 1, 1234.5}, Posted{"E003", 2, 500.0}, Posted{"E003", -1, -250.0}})
        InsertRow(QStringLiteral("BILLING..tbBillOPDailyOut"), {{"IDNum", "2600003B"}, {"RefNum", "C7001T"}, {"RevenueID", "ER"},
                                                              {"ItemID", line.item}, {"Quantity", line.quantity}, {"Amount", line.amount},
                                                              {"TransDate", seeded}, {"UserID", "ERNURSE"}});
    for (const bool showAmount : {true, false}) {
        SCOPED_TRACE(showAmount ? "amounts shown" : "amounts hidden");
        session::SiteSettings().IsShowAmount = showAmount;
        ui::Script user([](const QString&) {});
        AnswerAnyPicker(user, QDate(2026, 10, 1), QDate(2026, 10, 1));
        const reports::Opening* opening = Run(QStringLiteral("mnuDetailed"));
        ASSERT_NE(opening, nullptr);
        EXPECT_EQ(report_lines::RowCount(opening->report->Rendered()), 3);
        const QString text = Pdf(*opening->report);
        EXPECT_EQ(text.contains(QLatin1String("1,484.50")), showAmount) << text.toStdString();
        EXPECT_EQ(text.contains(QLatin1String("1,234.50")), showAmount);
    }

    PickHmoVisit();
    {
        const reports::Opening* opening = Run(QStringLiteral("mnuLedger"));
        ASSERT_NE(opening, nullptr);
        const QString text = Pdf(*opening->report);
        // The visit's bill lines and its stock card's (its syringes and IV set, one set revoked): 1,734.50 + 54.00.
        for (const char* expected :
             {"PATIENT'S ER LEDGER", "2600003B", "100010", "NEBULIZATION", "C7001T", "1,234.50", "MACRODRIP IV SET", "1,788.50"})
            EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("C1007T"))) << "another visit's slip in the ledger";
    }

    for (const char* site : {"DUV", "KLU"}) {
        SCOPED_TRACE(site);
        session::App().site.SiteCode = QLatin1String(site);
        ui::Script user([](const QString&) {});
        AnswerAnyPicker(user, QDate(2026, 10, 1), QDate(2026, 10, 1));
        const reports::Opening* opening = Run(QStringLiteral("mnuAudit"));
        ASSERT_NE(opening, nullptr);
        const QString text = Pdf(*opening->report);
        const bool atDuv = QLatin1String(site) == QLatin1String("DUV");
        EXPECT_EQ(text.contains(QLatin1String("AUDIT REPORT - CARDIAC CENTER")), atDuv) << text.toStdString();
        EXPECT_EQ(text.contains(QLatin1String("ER AUDIT REPORT")), !atDuv) << "the heading only where it is given";
        EXPECT_TRUE(text.contains(QLatin1String("REVOKED")));
        EXPECT_TRUE(text.contains(QLatin1String("1,484.50")));
    }
}

// Stock Monitoring: View without a location asks for one and stays; with "ER Supplies" it shows the ER
// supplies' stock in the modal sheet window and closes after it; Close closes; a failing report leaves it open.
TEST_F(IncomeChargeReportTest, StockMonitoringShowsTheChosenLocation)
{
    ui::Script user([](const QString& unscripted) { ADD_FAILURE() << unscripted.toStdString(); });
    bool stillOpenAfterRefusal = false;
    bool closedAfterReport = false;
    user.Answer(ui::Button::Ok);
    user.OnModal(QStringLiteral("frmStockMonitoring"), [&](QDialog& window) {
        auto& stock = static_cast<frmStockMonitoring&>(window);
        EXPECT_EQ(stock.windowTitle(), "Stock Monitoring");
        EXPECT_FALSE(stock.optLocations[0]->isChecked() || stock.optLocations[1]->isChecked());
        window.show();
        stock.cmdBtn_Click(0);
        stillOpenAfterRefusal = window.isVisible();
        stock.optLocations[1]->setChecked(true);
        stock.cmdBtn_Click(0);
        closedAfterReport = !window.isVisible();
    });
    user.OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& window) { window.reject(); });
    Run(QStringLiteral("mnuPHCSonHand"));
    ASSERT_EQ(user.Boxes().size(), 1);
    EXPECT_EQ(user.Boxes()[0].text, "Please select revenue to view stock monitoring.");
    EXPECT_TRUE(stillOpenAfterRefusal);
    EXPECT_TRUE(closedAfterReport);
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& opening = Reports().Openings()[0];
    EXPECT_EQ(Line(opening), "StockMonitoring.RPT[RS] \"Stocks Monitoring\" sheet 125");
    const QString text = Pdf(*opening.report);
    for (const char* expected : {"STOCKS MONITORING", "S0007", "OUT OF STOCK"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("M0001"))) << "a medicine among the supplies";

}

// A report that cannot open shows the error box and leaves the window for another try; Close closes it.
TEST_F(IncomeChargeReportTest, StockMonitoringStaysOpenAfterAFailedReport)
{
    QTemporaryDir noReports;
    session::App().frame.ProgramFolder = noReports.path();
    ui::Script user([](const QString& unscripted) { ADD_FAILURE() << unscripted.toStdString(); });
    user.Answer(ui::Button::Ok);
    bool openAfterError = false;
    bool closedByClose = false;
    user.OnModal(QStringLiteral("frmStockMonitoring"), [&](QDialog& window) {
        auto& stock = static_cast<frmStockMonitoring&>(window);
        window.show();
        stock.optLocations[0]->setChecked(true);
        stock.cmdBtn_Click(0);
        openAfterError = window.isVisible();
        stock.cmdBtn_Click(1);
        closedByClose = !window.isVisible();
    });
    Run(QStringLiteral("mnuPHCSonHand"));
    ASSERT_EQ(user.Boxes().size(), 1);
    EXPECT_TRUE(user.Boxes()[0].text.endsWith(QLatin1String("Please notify your IT department."))) << user.Boxes()[0].text.toStdString();
    EXPECT_TRUE(openAfterError);
    EXPECT_TRUE(closedByClose);
    EXPECT_TRUE(Reports().Openings().isEmpty());
}

}  // namespace
