// The logbooks, the lists and the Other Reports window on the demo hospital, its shift on the tests' fixed
// day (12/14/2026): each command to its picker, template and values, what the reports print, the logbook's
// second page, and the window's life.
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeEdit>

#include "components/login/CurrentUser.h"
#include "menu_reports/frmOtherReports.h"
#include "menu_reports/pickers/frmReportwithTime.h"
#include "tests/menu_reports/ReportRowTest.h"

namespace {

using report_lines::Line;

// What the user picks: frmReport's FROM (its TO stays at the server's day), and the two moments of
// frmReportwithTime.
struct PickedPeriod {
    QDate from = QDate(2026, 11, 15);
    QDateTime timedFrom = QDateTime(QDate(2026, 11, 15), QTime(8, 0));
    QDateTime timedTo = QDateTime(QDate(2026, 12, 14), QTime(20, 0));
};

class LogbookReportTest : public ReportRowTest {
protected:
    // Answers the next FROM/TO picker and the next date-and-time picker; the caption each showed goes to
    // *caption.
    static void AnswerPeriod(ui::Script& user, QString* caption, const PickedPeriod& period = PickedPeriod())
    {
        user.OnModal(QStringLiteral("frmReport"), [=](QDialog& window) {
            auto& picker = static_cast<frmReport&>(window);
            *caption = picker.windowTitle();
            picker.dtpFrom->setDate(period.from);
            picker.cmdOption_Click(0);
        });
        user.OnModal(QStringLiteral("frmReportwithTime"), [=](QDialog& window) {
            auto& picker = static_cast<frmReportwithTime&>(window);
            *caption = picker.windowTitle();
            picker.dtpFrom->setDate(period.timedFrom.date());
            picker.dtpFromTime->setTime(period.timedFrom.time());
            picker.dtpTo->setDate(period.timedTo.date());
            picker.dtpToTime->setTime(period.timedTo.time());
            picker.cmdOption_Click(0);
        });
    }

    // Answers the next FROM/TO picker with the one day.
    static void AnswerOneDay(ui::Script& user, const QDate& day)
    {
        user.OnModal(QStringLiteral("frmReport"), [day](QDialog& window) {
            auto& picker = static_cast<frmReport&>(window);
            picker.dtpFrom->setDate(day);
            picker.dtpTo->setDate(day);
            picker.cmdOption_Click(0);
        });
    }

    // Runs a control of Other Reports ("cmdOtherReports(1)", "mnuECGIncomeReport") as the user does: the
    // window from the Reports menu's More Reports, then the button or the menu item.
    const reports::Opening* RunInOtherReports(const QString& control)
    {
        const qsizetype before = Reports().Openings().size();
        Run(QStringLiteral("mnuVarMenu"));
        if (!frmOtherReports::Loaded()) {
            ADD_FAILURE() << "More Reports opened no window";
            return nullptr;
        }
        Click(frmOtherReports::Instance(), control);
        return Reports().Openings().size() > before ? &Reports().Openings().last() : nullptr;
    }

    static void Click(frmOtherReports& window, const QString& control)
    {
        if (auto* button = window.findChild<QPushButton*>(control))
            button->click();
        else if (auto* action = window.findChild<QAction*>(control))
            action->trigger();
        else
            ADD_FAILURE() << "no control " << control.toStdString();
    }

    // Whether Other Reports is still there once the events the closing left are handled.
    static bool OtherReportsOpen()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return frmOtherReports::Loaded() && frmOtherReports::Instance().isVisible();
    }

    static QString UserName() { return session::App().session.CurrentUser->EmployeeName(); }
};

struct LogbookRowCase {
    const char* control;  // "frmOtherReports." for the window's own controls
    QString caption;      // the picker's, empty for none
    QString line;         // as report_lines::Line writes the opening
    int values;           // how many values (an empty text and none look alike in the line)
};

// Every logbook, list and Other Reports row, run as the user runs it: the picker's caption, the template,
// the values in order, the title and the window; each prints rows from the demo hospital, and every Other
// Reports command closes the window after its report.
TEST_F(LogbookReportTest, EveryRowOpensItsTemplateWithItsValues)
{
    const QString p = QStringLiteral("11/15/2026,12/14/2026");
    const QString t = QStringLiteral("11/15/2026 08:00:00,12/14/2026 20:00:00");
    const QString logbook = QStringLiteral("Enter Report Date for Admission LogBook");
    const QString summary = QStringLiteral("Enter Report Date for Summary of ER Admission and Discharge");
    const QString services = QStringLiteral("Enter Report Date for Doctor Services Income Report");
    const QString ecg = QStringLiteral("Enter Report Date for ECG Income Report");
    const QString pending = QStringLiteral("List_Of_All_PendingRequest_ByAll_Station.Rpt");
    const QString summaryLine = "SummaryOfAdmAndDcr.RPT[" + p + "] \"ER Summary Of Admission and Discharge Report\" viewer 125";
    const QString servicesLine = "DoctorServicesIncomeCensus.RPT[" + t + "] \"Doctor Consultation Census Report\" viewer 125";
    const QString ecgLine = "ECGIncomeCensus.RPT[" + p + "] \"ECG Income Report\" viewer 125";
    const std::vector<LogbookRowCase> cases = {
        {"mnuLogbook", logbook, "DailyERLogbook.RPT[" + p + "," + UserName() + "] \"ER Admission LogBook\" sheet 125", 3},
        {"mnuEROPDLogbook", logbook, "DailyOPDLogbook.RPT[" + p + "] \"ER OPD LogBook)\" viewer 125", 2},
        {"mnuProcedure", "Enter Report Date for ER Procedure Report", "ER_Procedure_Report.rpt[" + p + "] \"ER Procedure Report\" viewer 125", 2},
        {"mnuActiveDR", "", "ListDoctors.RPT[A] \"List of Active Doctors\" viewer 125", 1},
        {"mnuInactiveDR", "", "ListDoctors.RPT[I] \"List of Inactive Doctors\" viewer 125", 1},
        {"mnuRepTagOR", "", "ERForOperation.RPT[] \"ER Discharge Report\" viewer 125", 0},
        {"mnuPendingAll", "", pending + "[] \"List of All Pending Requests By All Station\" viewer 125", 1},
        {"mnuPendingStation", "", pending + "[ER] \"List of All Pending Requests By Station\" viewer 125", 1},
        {"frmOtherReports.cmdOtherReports(0)", summary, summaryLine, 2},
        {"frmOtherReports.cmdOtherReports(1)", services, servicesLine, 2},
        {"frmOtherReports.cmdOtherReports(2)", ecg, ecgLine, 2},
        {"frmOtherReports.mnuDrServicesIncomeReport", services, servicesLine, 2},
        {"frmOtherReports.mnuECGIncomeReport", ecg, ecgLine, 2},
        {"frmOtherReports.mnuLabResultReceivingReport", "Enter Report Date for Laboratory Result Receiving Report",
         "LabResultReceivingReport.rpt[" + p + ",ER] \"Laboratory Result Receiving Report\" viewer 125", 3},
        {"frmOtherReports.mnuOPDERAdmission", summary, "EROPDAdmission.rpt[" + p + "] \"OPD-ER Admission Report\" viewer 125", 2},
        {"frmOtherReports.mnuSumERAdmAndDcr", summary, summaryLine, 2},
    };
    for (const LogbookRowCase& c : cases) {
        SCOPED_TRACE(c.control);
        const QString control = QLatin1String(c.control);
        const bool inWindow = control.startsWith(QLatin1String("frmOtherReports."));
        QString caption;
        ui::Script user([](const QString&) {});
        AnswerPeriod(user, &caption);
        const reports::Opening* opening = inWindow ? RunInOtherReports(control.section(u'.', 1)) : Run(control);
        ASSERT_NE(opening, nullptr);
        EXPECT_TRUE(user.Boxes().isEmpty()) << user.Boxes().value(0).text.toStdString();
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(Line(*opening), c.line);
        EXPECT_EQ(opening->values.size(), c.values);
        EXPECT_FALSE(Pdf(*opening->report).isEmpty());
        EXPECT_GT(report_lines::RowCount(opening->report->Rendered()), 0) << "no rows";
        if (inWindow) {
            EXPECT_FALSE(OtherReportsOpen()) << "the window stayed after its report";
        }
    }
}

// What a few reports print: the logbook of one seeded day (its visits only, the user's name at the end),
// the pending requests of every station against the ER's, and the doctors' fees between two times of a day
// with both ends included.
TEST_F(LogbookReportTest, ReportsPrintWhatTheirPeriodAndStationHold)
{
    const QDate day(2026, 10, 1);
    const QString seen = build::AddErVisit(
        Db(), {.visit = {.AdmDate = QDateTime(day, QTime(9, 15)), .ChiefComplaints = "CHEST PAIN RADIATING TO THE LEFT ARM",
                         .outPatient = {{"DoctorID1", "D002"}, {"OPDStatus", "A"}}},
               .erMaster = {{"TimeArrived", QDateTime(day, QTime(9, 15))}}});
    const QString revoked = build::AddErVisit(Db(), {.visit = {.AdmDate = QDateTime(day, QTime(10, 0)), .RecordStatus = "R"},
                                                     .erMaster = {{"TimeArrived", QDateTime(day, QTime(10, 0))}}});
    const QString nextDay = build::AddErVisit(Db(), {.visit = {.AdmDate = QDateTime(day.addDays(1), QTime(0, 0))},
                                                     .erMaster = {{"TimeArrived", QDateTime(day.addDays(1), QTime(0, 0))}}});
    {
        ui::Script user([](const QString&) {});
        AnswerOneDay(user, day);
        const reports::Opening* opening = Run(QStringLiteral("mnuLogbook"));
        ASSERT_NE(opening, nullptr);
        EXPECT_EQ(report_lines::RowCount(opening->report->Rendered()), 1);
        const QString text = Pdf(*opening->report);
        for (const QString& expected : {seen, QStringLiteral("CHEST PAIN"), QStringLiteral("SANTIAGO, MARIA"), QStringLiteral("ADMISSION"),
                                        QStringLiteral("09:15"), "Prepared by: " + UserName()})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(revoked) || text.contains(nextDay)) << text.toStdString();
    }

    // The demo's open requests: at the ER a dengue test, a platelet count and salbutamol; at the medical
    // ward (2F) a troponin. A processed troponin and a revoked chest film are pending nowhere.
    for (const char* control : {"mnuPendingAll", "mnuPendingStation"}) {
        SCOPED_TRACE(control);
        const reports::Opening* opening = Run(QLatin1String(control));
        ASSERT_NE(opening, nullptr);
        const QString text = Pdf(*opening->report);
        const bool all = QLatin1String(control) == QLatin1String("mnuPendingAll");
        for (const char* expected : {"Station: ER", "DENGUE NS1 ANTIGEN", "PLATELET COUNT", "SALBUTAMOL"})
            EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
        EXPECT_EQ(text.contains(QLatin1String("Station: 2F")), all) << text.toStdString();
        EXPECT_EQ(text.contains(QLatin1String("TROPONIN I")), all) << "a processed request listed as pending";
        EXPECT_FALSE(text.contains(QLatin1String("CHEST PA"))) << "a revoked request listed as pending";
        EXPECT_EQ(report_lines::RowCount(opening->report->Rendered()), all ? 4 : 3);
    }

    // The doctors by the catalogue's status: "1" (the default) active, "0" inactive.
    for (const char* control : {"mnuActiveDR", "mnuInactiveDR"}) {
        SCOPED_TRACE(control);
        const reports::Opening* opening = Run(QLatin1String(control));
        ASSERT_NE(opening, nullptr);
        const QString text = Pdf(*opening->report);
        const bool active = QLatin1String(control) == QLatin1String("mnuActiveDR");
        EXPECT_EQ(text.contains(QLatin1String("INACTIVE DOCTORS")), !active) << text.toStdString();
        EXPECT_EQ(text.contains(QLatin1String("VILLAREAL, ANTONIO")), active) << text.toStdString();
        EXPECT_EQ(text.contains(QLatin1String("ROQUE, BENJAMIN")), !active) << text.toStdString();
        const int doctors = CountRows(QStringLiteral("BUILD_FILE..tbCoDoctor"));
        EXPECT_EQ(report_lines::RowCount(opening->report->Rendered()), active ? doctors - 2 : 2);
    }

    // Fees a minute before, at, between, at and a minute after 8:00 AM and 5:00 PM.
    const std::pair<QTime, int> fees[] = {
        {QTime(7, 59), 111}, {QTime(8, 0), 222}, {QTime(13, 30), 333}, {QTime(17, 0), 444}, {QTime(17, 1), 555}};
    for (const auto& [time, amount] : fees)
        InsertRow(QStringLiteral("BILLING..tbBillOPDailyOut"), {{"IDNum", seen}, {"RefNum", "C7100T"}, {"RevenueID", "MD"}, {"ItemID", "D007"},
                                                              {"Quantity", 1}, {"Amount", amount}, {"TransDate", QDateTime(day, time)},
                                                              {"UserID", "ERNURSE"}});
    QString caption;
    ui::Script user([](const QString&) {});
    AnswerPeriod(user, &caption, {.timedFrom = QDateTime(day, QTime(8, 0)), .timedTo = QDateTime(day, QTime(17, 0))});
    const reports::Opening* opening = RunInOtherReports(QStringLiteral("mnuDrServicesIncomeReport"));
    ASSERT_NE(opening, nullptr);
    const QString text = Pdf(*opening->report);
    EXPECT_EQ(report_lines::RowCount(opening->report->Rendered()), 3);
    for (const char* expected : {"PUNZALAN, EDGARDO", "222.00", "333.00", "444.00", "999.00"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("111.00")) || text.contains(QLatin1String("555.00"))) << text.toStdString();
}

// Doctor Services Income Report taken as its picker opens asks for the server's day from 00:00:00 to
// 00:00:00, from the button and from the menu item alike: a period of no length, so the day's fees of the
// demo's visits are not in it until the user sets the times.
TEST_F(LogbookReportTest, DoctorServicesTakenAsThePickerOpensStartsAndEndsAtMidnight)
{
    for (const char* control : {"cmdOtherReports(1)", "mnuDrServicesIncomeReport"}) {
        SCOPED_TRACE(control);
        ui::Script user([](const QString&) {});
        user.OnModal(QStringLiteral("frmReportwithTime"), [](QDialog& window) { static_cast<frmReportwithTime&>(window).cmdOption_Click(0); });
        const reports::Opening* opening = RunInOtherReports(QLatin1String(control));
        ASSERT_NE(opening, nullptr);
        EXPECT_EQ(Line(*opening), "DoctorServicesIncomeCensus.RPT[12/14/2026 00:00:00,12/14/2026 00:00:00] \"Doctor Consultation Census Report\" "
                                  "viewer 125");
        const QString text = Pdf(*opening->report);
        for (const char* fee : {"C1006T", "C1007T"})
            EXPECT_FALSE(text.contains(QLatin1String(fee))) << fee << "\n" << text.toStdString();
    }
}

// The rows a report printed, each by its visit number (column 1 of the ER logbook and of the ER discharge
// report): the cells' texts in the order of the columns.
QMap<QString, QStringList> RowsByVisit(const reports::Layout& layout)
{
    QMap<QString, QStringList> rows;
    for (const reports::LayoutItem& item : layout.items) {
        if (item.kind != reports::LayoutItem::Kind::Row)
            continue;
        QStringList cells;
        for (const reports::LayoutCell& cell : item.cells)
            cells << cell.text;
        rows.insert(cells.value(1), cells);
    }
    return rows;
}

// The day's logbook and discharge report on the demo: a visit without its discharge is in the ER whatever
// letter registration gave it, unless it is for admission; a discharged one reads where the patient went,
// the same in both reports; a complaint entered as codes shows their descriptions; the day's count prints
// once in the logbook, while the ER-OPD logbook's day keeps its report count under the day's.
TEST_F(LogbookReportTest, TheDaysLogbookTellsWhoIsStillInTheERAndBothReportsTellWhereTheOthersWent)
{
    const QDate day = FixedNow().date();
    const QString coded = build::AddErVisit(
        Db(), {.visit = {.AdmDate = FixedNow().addSecs(-600), .ChiefComplaints = "",
                         .history = {{"ChiefComplaintID1", "CC05"}, {"ChiefComplaintID2", "CC01"}}},
               .erMaster = {{"TimeArrived", FixedNow().addSecs(-600)}}});
    const QString waitingForAdmission = build::AddErVisit(
        Db(), {.visit = {.AdmDate = FixedNow().addSecs(-300), .outPatient = {{"OPDStatus", "A"}}},
               .erMaster = {{"TimeArrived", FixedNow().addSecs(-300)}}});
    const auto runForTheDay = [&](const char* control) -> const reports::Opening* {
        ui::Script user([](const QString&) {});
        AnswerOneDay(user, day);
        return Run(QLatin1String(control));
    };
    const reports::Opening* logbook = runForTheDay("mnuLogbook");
    ASSERT_NE(logbook, nullptr);
    const QMap<QString, QStringList> logged = RowsByVisit(logbook->report->Rendered());
    const int disposition = 7;
    const int complaint = 5;
    int inTheER = 0;
    for (auto row = logged.cbegin(); row != logged.cend(); ++row) {
        const bool discharged = !Db().Open(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ? AND DcrDate IS NOT NULL"),
                                           {row.key()})
                                     .Eof();
        const bool forAdmission = Db().Open(QStringLiteral("SELECT ISNULL(OPDStatus, '') FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"),
                                            {row.key()})
                                      .Text(0) == QLatin1String("A");
        EXPECT_EQ(row.value().value(disposition) == QLatin1String("IN THE ER"), !discharged && !forAdmission)
            << row.key().toStdString() << " " << row.value().join(u'|').toStdString();
        inTheER += discharged ? 0 : 1;
    }
    EXPECT_GE(inTheER, 10) << "the demo's shift has its patients in the ER";
    EXPECT_EQ(logged.value(waitingForAdmission).value(disposition), QLatin1String("FOR ADMISSION"));
    for (const auto& [visit, went] : {std::pair{"2600022B", "REFERRED"}, {"2600023B", "TRANSFERRED"}, {"2600024B", "DEAD ON ARRIVAL"}})
        EXPECT_EQ(logged.value(QLatin1String(visit)).value(disposition), QLatin1String(went)) << visit;
    EXPECT_EQ(logged.value(coded).value(complaint), "COUGH, FEVER");
    EXPECT_EQ(Pdf(*logbook->report).count(QStringLiteral("Patients: %1").arg(logged.size())), 1);
    const reports::Opening* referrals = runForTheDay("mnuEROPDLogbook");
    ASSERT_NE(referrals, nullptr);
    const int referred = report_lines::RowCount(referrals->report->Rendered());
    EXPECT_GE(referred, 1) << "the demo's OPD refers patients to the ER on the day";
    EXPECT_EQ(Pdf(*referrals->report).count(QStringLiteral("Referrals: %1").arg(referred)), 2);

    const reports::Opening* discharges = runForTheDay("mnuDischargereport");
    ASSERT_NE(discharges, nullptr);
    const QMap<QString, QStringList> discharged = RowsByVisit(discharges->report->Rendered());
    const int condition = 4;
    EXPECT_GE(discharged.size(), 4);
    for (auto row = discharged.cbegin(); row != discharged.cend(); ++row) {
        EXPECT_FALSE(row.value().value(condition).isEmpty()) << row.key().toStdString();
        if (logged.contains(row.key())) {
            EXPECT_EQ(row.value().value(condition), logged.value(row.key()).value(disposition)) << row.key().toStdString();
        }
    }
    for (const auto& [visit, went] : {std::pair{"2600021B", "SENT HOME"}, {"2600022B", "REFERRED"}, {"2600023B", "TRANSFERRED"},
                                      {"2600024B", "DEAD ON ARRIVAL"}})
        EXPECT_EQ(discharged.value(QLatin1String(visit)).value(condition), QLatin1String(went)) << visit;
}

// The logbook's complaint is the one typed; a typed complaint of blanks is none, and the coded complaints'
// descriptions show in its place, as for an empty one.
TEST_F(LogbookReportTest, ALogbookComplaintTypedAsBlanksShowsTheCodedOnes)
{
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"", "FEVER, COUGH"}, {"   ", "FEVER, COUGH"}, {"HEADACHE", "HEADACHE"}};
    QMap<QString, QString> expected;
    int minutes = 0;
    for (const auto& c : cases) {
        const QDateTime arrived = FixedNow().addSecs(-60 * ++minutes);
        expected.insert(build::AddErVisit(Db(), {.visit = {.AdmDate = arrived, .ChiefComplaints = QLatin1String(c.typed),
                                                           .history = {{"ChiefComplaintID1", "CC01"}, {"ChiefComplaintID2", "CC05"}}},
                                                 .erMaster = {{"TimeArrived", arrived}}}),
                        QLatin1String(c.shown));
    }
    ui::Script user([](const QString&) {});
    AnswerOneDay(user, FixedNow().date());
    const reports::Opening* logbook = Run(QStringLiteral("mnuLogbook"));
    ASSERT_NE(logbook, nullptr);
    const QMap<QString, QStringList> logged = RowsByVisit(logbook->report->Rendered());
    const int complaint = 5;
    for (auto visit = expected.cbegin(); visit != expected.cend(); ++visit)
        EXPECT_EQ(logged.value(visit.key()).value(complaint), visit.value()) << visit.key().toStdString();
}

// A hospital of a hundred thousand persons gives six-digit ER numbers and nine-character visit numbers: both
// printed pages of the logbook keep each on one line, and its dispositions too.
TEST_F(LogbookReportTest, TheLogbookPrintsEachNumberOnOneLine)
{
    const QDateTime arrived = FixedNow().addSecs(-900);
    build::AddErVisit(Db(), {.visit = {.IdNum = QStringLiteral("30069148B"), .AdmDate = arrived, .outPatient = {{"OPDStatus", "A"}}},
                             .ERNum = QStringLiteral("559224"), .erMaster = {{"TimeArrived", arrived}}});
    SetSwitch(QStringLiteral("ERLogbookTwoPages"), QStringLiteral("1"));
    const qsizetype before = Reports().Openings().size();
    ui::Script user([](const QString&) {});
    AnswerOneDay(user, FixedNow().date());
    for (int page = 0; page < 2; ++page)
        user.OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& window) { window.reject(); });
    Run(QStringLiteral("mnuLogbook"));
    ASSERT_EQ(Reports().Openings().size() - before, 2);
    const QString first = Pdf(*Reports().Openings()[before].report);
    for (const char* text : {"559224", "30069148B", "FOR ADMISSION"})
        EXPECT_TRUE(first.contains(QLatin1String(text))) << text << "\n" << first.toStdString();
    const QString second = Pdf(*Reports().Openings()[before + 1].report);
    for (const char* number : {"559224", "30069148B"})
        EXPECT_TRUE(second.contains(QLatin1String(number))) << number << "\n" << second.toStdString();
}

// The logbook's second page comes under the switch only, after the first page's window was closed, with
// the same period and the user's name read again.
TEST_F(LogbookReportTest, TheSecondLogbookPageFollowsTheFirstWindow)
{
    const QString values = QStringLiteral("[11/15/2026,12/14/2026,") + UserName() + u']';
    for (const bool twoPages : {false, true}) {
        SCOPED_TRACE(twoPages ? "two pages" : "one page");
        SetSwitch(QStringLiteral("ERLogbookTwoPages"), twoPages ? QStringLiteral("1") : QStringLiteral("0"));
        const qsizetype before = Reports().Openings().size();
        QString caption;
        ui::Script user([](const QString& unscripted) { ADD_FAILURE() << unscripted.toStdString(); });
        AnswerPeriod(user, &caption);
        QList<qsizetype> openedWhileShown;
        for (int page = 0; page < 2; ++page)
            user.OnModal(QStringLiteral("frmReportMedicationsheet"), [&](QDialog& window) {
                openedWhileShown << Reports().Openings().size() - before;
                window.reject();
            });
        Run(QStringLiteral("mnuLogbook"));
        ASSERT_EQ(Reports().Openings().size() - before, twoPages ? 2 : 1);
        const QList<qsizetype> expected = twoPages ? QList<qsizetype>{1, 2} : QList<qsizetype>{1};
        EXPECT_EQ(openedWhileShown, expected) << "a page opened before the one before it closed";
        EXPECT_EQ(Line(Reports().Openings()[before]), "DailyERLogbook.RPT" + values + " \"ER Admission LogBook\" sheet 125");
        if (twoPages) {
            const reports::Opening& second = Reports().Openings()[before + 1];
            EXPECT_EQ(Line(second), "DailyERLogbook2.RPT" + values + " \"ER Admission LogBook\" sheet 125");
            const QString text = Pdf(*second.report);
            for (const char* expected : {"VITAL SIGNS AND NOTES", "130/90", "38.5", "PARACETAMOL;"})
                EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
        }
    }
}

// Other Reports: a top-level window with its menu and three buttons; More Reports again brings the same
// window forward; a cancelled picker and a failed report leave it open; the picker reads the button's
// caption as it stands; a report closes it and the next More Reports starts afresh.
TEST_F(LogbookReportTest, OtherReportsStaysUntilOneOfItsReportsIsShown)
{
    ASSERT_NE(session::WiredCommand(QStringLiteral("mnuVarMenu")), nullptr);
    Run(QStringLiteral("mnuVarMenu"));
    ASSERT_TRUE(OtherReportsOpen());
    frmOtherReports* window = &frmOtherReports::Instance();
    EXPECT_EQ(window->windowTitle(), "Other Reports");
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), nullptr) << "a child of the main window";
    EXPECT_EQ(window->mnuMoreReports->title(), "More Reports");
    QStringList items;
    for (const QAction* action : window->mnuMoreReports->actions())
        items << action->objectName() + u'=' + action->text();
    EXPECT_EQ(items, QStringList({"mnuDrServicesIncomeReport=Doctor Services Income Report", "mnuECGIncomeReport=ECG Income Report",
                                  "mnuLabResultReceivingReport=Lab Result Receiving Report", "mnuOPDERAdmission=OPD-ER Admission",
                                  "mnuSumERAdmAndDcr=Summary of ER Admission and Discharge"}));
    QStringList buttons;
    for (const QPushButton* button : window->cmdOtherReports)
        buttons << button->objectName() + u'=' + button->text();
    EXPECT_EQ(buttons, QStringList({"cmdOtherReports(0)=Summary of ER Admission and Discharge",
                                    "cmdOtherReports(1)=Doctor Services Income Report", "cmdOtherReports(2)=ECG Income Report"}));

    Run(QStringLiteral("mnuVarMenu"));
    EXPECT_EQ(&frmOtherReports::Instance(), window) << "a second window";

    {
        ui::Script user([](const QString& unscripted) { ADD_FAILURE() << unscripted.toStdString(); });
        user.OnModal(QStringLiteral("frmReportwithTime"), [](QDialog& picker) { picker.reject(); });
        Click(*window, QStringLiteral("cmdOtherReports(1)"));
        EXPECT_TRUE(OtherReportsOpen()) << "closed by a cancelled picker";
    }
    {
        QTemporaryDir noReports;
        const QString folder = session::App().frame.ProgramFolder;
        session::App().frame.ProgramFolder = noReports.path();
        QString caption;
        ui::Script user([](const QString& unscripted) { ADD_FAILURE() << unscripted.toStdString(); });
        AnswerPeriod(user, &caption);
        user.Answer(ui::Button::Ok);
        Click(*window, QStringLiteral("cmdOtherReports(2)"));
        ASSERT_EQ(user.Boxes().size(), 1);
        EXPECT_TRUE(user.Boxes()[0].text.endsWith(QLatin1String("Please notify your IT department."))) << user.Boxes()[0].text.toStdString();
        EXPECT_TRUE(OtherReportsOpen()) << "closed by a failed report";
        session::App().frame.ProgramFolder = folder;
    }
    EXPECT_TRUE(Reports().Openings().isEmpty());

    window->cmdOtherReports[0]->setText(QStringLiteral("Monthly Summary"));
    QString caption;
    ui::Script user([](const QString&) {});
    AnswerPeriod(user, &caption);
    Click(*window, QStringLiteral("mnuOPDERAdmission"));
    EXPECT_EQ(caption, "Enter Report Date for Monthly Summary");
    ASSERT_EQ(Reports().Openings().size(), 1);
    EXPECT_FALSE(OtherReportsOpen());

    Run(QStringLiteral("mnuVarMenu"));
    ASSERT_TRUE(OtherReportsOpen());
    EXPECT_EQ(frmOtherReports::Instance().cmdOtherReports[0]->text(), "Summary of ER Admission and Discharge") << "not a fresh window";
}

}  // namespace
