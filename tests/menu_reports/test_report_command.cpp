#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QRadioButton>

#include "components/login/CurrentUser.h"
#include "menu_reports/ReportCommand.h"
#include "menu_reports/ReportCommands.h"
#include "menu_reports/pickers/frmReport.h"
#include "menu_reports/pickers/frmReportDate.h"
#include "menu_reports/pickers/frmReportMonth.h"
#include "menu_reports/pickers/frmReportRange.h"
#include "platform/reports/Report.h"
#include "session/core/ProgramState.h"
#include "session/settings/HospitalSettings.h"
#include "tests/support/ErTest.h"
#include "tests/support/FailingStatements.h"
#include "tests/menu_reports/ReportLines.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using namespace menu_reports;

// The session connection, recording the procedures called through it; the test's own staging
// procedures ("TEST..") answer nothing and never reach the hospital.
class RecordedCalls : public FailingStatements {
public:
    explicit RecordedCalls(db::Connection& hospital) : FailingStatements(hospital, QStringLiteral("no statement names this")) {}
    db::ProcResult Call(const QString& name, const db::Params& args, const QStringList& outputs) override
    {
        QStringList texts;
        for (const QVariant& arg : args)
            texts << arg.toString();
        calls << name + u'(' + texts.join(u',') + u')';
        if (name.startsWith(QLatin1String("TEST..")))
            return {};
        return FailingStatements::Call(name, args, outputs);
    }
    QStringList calls;
};

using report_lines::Line;

class ReportCommandTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        SetClock(FixedNow());
        // Templates of the test's own, in a program folder of its own.
        ASSERT_TRUE(QDir().mkpath(folder_.filePath(QStringLiteral("Reports"))));
        session::App().frame.ProgramFolder = folder_.path();
        Write(QStringLiteral("Period.RPT"), "PARAM From text\nPARAM To text\nPARAM Extra text\nPARAM Code number\n"
                                            "HEADER\n  TITLE PERIOD {?From} - {?To}\nEND\n");
        Write(QStringLiteral("WithSub.rpt"), "PARAM From text\nHEADER\n  TITLE MAIN\nEND\n"
                                             "SUBREPORT Sub\n  PARAM A text\n  PARAM B text\n  TEXT\n    LINE {?A}\n  END\nEND SUBREPORT\n");
        Write(QStringLiteral("Second.RPT"), "PARAM Shift text\nHEADER\n  TITLE SECOND\nEND\n");
        session::App().site.HospitalName = QStringLiteral("TEST HOSPITAL");
        session::App().site.HospitalAddress = QStringLiteral("1 MAIN ST");
    }

    void Write(const QString& name, const char* text)
    {
        QFile file(folder_.filePath(QStringLiteral("Reports/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir folder_;
};

// How the user answers the picker in a case.
using Answer = std::function<void(ui::Script&)>;

Answer ViewPeriod(const char* from, const char* to)
{
    return [=](ui::Script& user) {
        user.OnModal(QStringLiteral("frmReport"), [=](QDialog& window) {
            auto& picker = static_cast<frmReport&>(window);
            picker.dtpFrom->setDate(QDate::fromString(QLatin1String(from), QStringLiteral("MM/dd/yyyy")));
            picker.dtpTo->setDate(QDate::fromString(QLatin1String(to), QStringLiteral("MM/dd/yyyy")));
            picker.cmdOption_Click(0);
        });
    };
}

Answer Leave(const char* window)
{
    return [=](ui::Script& user) { user.OnModal(QLatin1String(window), [](QDialog& picker) { picker.reject(); }); };
}

Answer Take(const char* window)
{
    return [=](ui::Script& user) {
        user.OnModal(QLatin1String(window), [](QDialog& picker) { static_cast<ReportPicker&>(picker).cmdOption_Click(0); });
    };
}

// The first answer, then the second.
Answer Then(Answer first, Answer second)
{
    return [=](ui::Script& user) {
        first(user);
        second(user);
    };
}

struct FrameCase {
    const char* name;
    ReportCommand row;
    Answer answer;
    QStringList openings;  // as Line() writes them, in order
    QStringList calls;     // staging calls
    QStringList boxes;
    std::function<void()> before = [] {};
};

ReportOpening Period(QList<Value> values, const QString& title = QStringLiteral("Period"))
{
    return {QStringLiteral("Period.RPT"), std::move(values), {title}};
}

// The frame carried out for rows of each form: right, picker and stop test, staging, values, subreports, a
// second report, the viewer; what the engine opened, in order, the staging calls and the boxes shown.
TEST_F(ReportCommandTest, EachFormOfRowRunsTheFrameInOrder)
{
    const QList<Value> period = {v::DateFrom(), v::DateTo()};
    const QString refusal = QStringLiteral("Sorry, you don't have access right to this report.");
    const std::vector<FrameCase> cases = {
        {"plain period", {.picker = {Picker::Report, "Enter Report Date for Test"}, .report = Period({v::DateFrom(), v::DateTo(), v::HospitalName()})},
         ViewPeriod("12/01/2026", "12/14/2026"), {"Period.RPT[12/01/2026,12/14/2026,TEST HOSPITAL] \"Period\" viewer 125"}},
        {"picker closed", {.picker = {Picker::Report}, .report = Period(period)}, Leave("frmReport"), {}},
        {"right refused before the picker", {.picker = {Picker::Report}, .right = "18", .refusal = refusal, .report = Period(period)},
         [](ui::Script&) {}, {}, {}, {refusal}},
        {"right held", {.picker = {Picker::Report}, .right = "18", .refusal = refusal, .report = Period(period)},
         ViewPeriod("12/14/2026", "12/14/2026"), {"Period.RPT[12/14/2026,12/14/2026] \"Period\" viewer 125"}, {}, {},
         [this] { GrantRights(TestUser(), QStringLiteral("|18")); }},
        {"one date, re-formatted, with the user",
         {.picker = {Picker::ReportDate, {}, 1}, .stop = StopWhen::DateFromEmpty,
          .report = Period({v::DateFromMdy(), v::EmployeeCode(), v::Text("M"), v::Number(2)})},
         Take("frmReportDate"), {"Period.RPT[12/14/2026,ERTEST,M,#2] \"Period\" viewer 125"}},
        {"shift", {.picker = {Picker::ReportRange}, .stop = StopWhen::DateFromEmpty, .report = Period({v::DateFromMdy(), v::DateTo(), v::Shift()})},
         [](ui::Script& user) {
             user.OnModal(QStringLiteral("frmReportRange"), [](QDialog& window) {
                 auto& picker = static_cast<frmReportRange&>(window);
                 picker.Option1[2]->setChecked(true);
                 picker.cmdOption_Click(0);
             });
         },
         {"Period.RPT[12/14/2026,,3] \"Period\" viewer 125"}},
        // A View refused for want of a shift, then the title bar: no report with an empty shift.
        {"no shift, then title bar", {.picker = {Picker::ReportRange}, .stop = StopWhen::DateFromEmpty, .report = Period(period)},
         [](ui::Script& user) {
             user.OnModal(QStringLiteral("frmReportRange"), [](QDialog& window) {
                 static_cast<frmReportRange&>(window).cmdOption_Click(0);
                 window.reject();
             });
         },
         {}, {}, {"Please select shift for the report."}},
        // The month picker leaves the answers alone when cancelled: a row that clears them first stops...
        {"month cancelled after clearing", {.picker = {Picker::ReportMonth}, .clearsDates = true, .report = Period(period)},
         Leave("frmReportMonth"), {}, {}, {}, [] { menu_reports::Answers().ReportDateFrom = menu_reports::Answers().ReportDateTo = "01/01/2020"; }},
        // ... one that does not runs with what an earlier command left.
        {"month cancelled without clearing", {.picker = {Picker::ReportMonth}, .report = Period(period)}, Leave("frmReportMonth"),
         {"Period.RPT[01/01/2020,01/31/2020] \"Period\" viewer 125"}, {}, {},
         [] {
             menu_reports::Answers().ReportDateFrom = "01/01/2020";
             menu_reports::Answers().ReportDateTo = "01/31/2020";
         }},
        {"either date empty", {.picker = {Picker::ReportRange}, .stop = StopWhen::EitherDateEmpty, .report = Period(period)},
         [](ui::Script& user) {
             user.OnModal(QStringLiteral("frmReportRange"), [](QDialog& window) {
                 auto& picker = static_cast<frmReportRange&>(window);
                 picker.Option1[0]->setChecked(true);
                 picker.cmdOption_Click(0);
             });
         },
         {}},
        {"staging with bound values, subreport",
         {.picker = {Picker::Report}, .staging = Staging{"TEST..sp_Stage", {v::DateFrom(), v::DateTo(), v::Text("O'Hara")}},
          .report = {"WithSub.rpt", {v::DateFrom()}, {"With Sub", true}, {{"Sub", {v::DateTo(), v::StationCode()}}}}},
         ViewPeriod("12/02/2026", "12/03/2026"), {"WithSub.rpt[12/02/2026]+Sub[12/03/2026,ER] \"With Sub\" viewer 125"},
         {"TEST..sp_Stage(12/02/2026,12/03/2026,O'Hara)"}},
        {"second report, always", {.picker = {Picker::Report}, .report = Period(period), .second = ReportOpening{"Second.RPT", {v::TimeFrom()}, {"Second", false, false, true}}},
         Then(ViewPeriod("12/14/2026", "12/14/2026"), Leave("frmReportMedicationsheet")),
         {"Period.RPT[12/14/2026,12/14/2026] \"Period\" viewer 125", "Second.RPT[] \"Second\" sheet 125"}},
        {"second report, switch off",
         {.picker = {Picker::Report}, .report = Period(period), .second = ReportOpening{"Second.RPT", {}, {"Second"}}, .secondOnlyWhen = &session::clsParameters::ERLogbookTwoPages},
         ViewPeriod("12/14/2026", "12/14/2026"), {"Period.RPT[12/14/2026,12/14/2026] \"Period\" viewer 125"}},
        {"second report, switch on",
         {.picker = {Picker::Report}, .report = Period(period), .second = ReportOpening{"Second.RPT", {}, {"Second", false, false, false, 100}}, .secondOnlyWhen = &session::clsParameters::ERLogbookTwoPages},
         ViewPeriod("12/14/2026", "12/14/2026"),
         {"Period.RPT[12/14/2026,12/14/2026] \"Period\" viewer 125", "Second.RPT[] \"Second\" viewer 100"}, {}, {},
         [this] { SetSwitch(QStringLiteral("ERLogbookTwoPages"), QStringLiteral("1")); }},
        {"no picker: the server's day, the visit, the amounts setting",
         {.refreshesClock = true,
          .report = Period({v::ServerDay(), v::Patient(&session::StayValues::IdNum, true),
                            v::Patient(&session::StayValues::IdNum, false), v::IsShowAmount()})},
         [](ui::Script&) {}, {"Period.RPT[12/14/2026,2600001B,2600001B ,True] \"Period\" viewer 125"}, {}, {},
         [] {
             session::App().session.ServerNow = QDateTime(QDate(2026, 12, 13), QTime(23, 59));
             session::App().patient.CurrentPatient(PickKeyForTests()).IdNum = QStringLiteral("2600001B ");
             session::SiteSettings().IsShowAmount = true;
         }},
        {"direct print", {.report = {"Second.RPT", {}, {"Printed", false, true}}}, [](ui::Script&) {}, {"Second.RPT[] \"Printed\" printed 125"}},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        menu_reports::Answers() = {};
        menu_reports::Answers().ReportDateFrom = QStringLiteral("stale");
        ui::Script user([](const QString& unscripted) { ADD_FAILURE() << unscripted.toStdString(); });
        reports::Recording recording;
        RecordedCalls calls(Db());
        c.before();
        for (qsizetype box = 0; box < c.boxes.size(); ++box)
            user.Answer(ui::Button::Ok);
        c.answer(user);
        RunReportCommand(c.row);
        QStringList openings;
        for (const reports::Opening& opening : recording.Openings()) {
            openings << Line(opening);
            EXPECT_NO_THROW(opening.report->Rendered());
        }
        EXPECT_EQ(openings, c.openings);
        EXPECT_EQ(calls.calls, c.calls);
        QStringList boxes;
        for (const ui::BoxRecord& box : user.Boxes())
            boxes << box.text;
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_TRUE(user.PendingModals().isEmpty());
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"), {TestUser()});
        SetSwitch(QStringLiteral("ERLogbookTwoPages"), QStringLiteral("0"));
        session::SiteSettings().IsShowAmount = false;
    }
}

// A missing template, a failed staging call and a value that is no date each end the command with the
// standard error box and no viewer; the program goes on, and a staging call that ran stays done.
TEST_F(ReportCommandTest, FailuresShowTheErrorBoxAndOpenNoViewer)
{
    struct Case {
        const char* name;
        ReportCommand row;
        const char* failing;
    };
    const std::vector<Case> cases = {
        {"missing template", {.report = {"Missing.RPT", {}, {"Missing"}}}, ""},
        {"failed staging", {.staging = Staging{"PATIENT_DATA..sp_Fails", {v::Text("x")}}, .report = Period({})}, "sp_Fails"},
        // A re-formatted date from a picker that gives none (the shift picker's end date).
        {"no date to re-format", {.picker = {Picker::ReportRange}, .stop = StopWhen::DateFromEmpty, .report = Period({v::DateToMdy()})}, ""},
        {"second report missing", {.report = Period({}), .second = ReportOpening{"Missing.RPT", {}, {"Missing"}}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Script user([](const QString&) {});
        user.OnModal(QStringLiteral("frmReportRange"), [](QDialog& window) {
            auto& picker = static_cast<frmReportRange&>(window);
            picker.Option1[0]->setChecked(true);
            picker.cmdOption_Click(0);
        });
        reports::Recording recording;
        FailingStatements failing(Db(), QLatin1String(*c.failing ? c.failing : "never named"));
        RunReportCommand(c.row);
        ASSERT_EQ(user.Boxes().size(), 1);
        EXPECT_EQ(user.Boxes()[0].title, "Notification");
        EXPECT_TRUE(user.Boxes()[0].text.endsWith(QLatin1String("Please notify your IT department.")));
        for (const reports::Opening& opening : recording.Openings())
            EXPECT_NE(QFileInfo(opening.name).fileName(), "Missing.RPT") << "a viewer for the failed template";
        const bool secondFailed = QLatin1String(c.name) == QLatin1String("second report missing");
        EXPECT_EQ(recording.Openings().size(), secondFailed ? 1 : 0);
    }
}

// A control with a row for a site runs that row there, and the row without sites everywhere else; the
// window that holds a control closes after its report when the row says so.
TEST_F(ReportCommandTest, SiteAlternativesAndTheHoldingWindow)
{
    const QList<ReportCommand> rows = {
        {.control = "mnuTest", .report = Period({}, "Elsewhere")},
        {.control = "mnuTest", .sites = {"DUV"}, .report = Period({}, "At DUV")},
        {.control = "mnuOther", .sites = {"BRLO"}, .report = Period({})},
    };
    EXPECT_EQ(ReportCommandFor(rows, "mnuTest", "DUV")->report.viewer.title, "At DUV");
    EXPECT_EQ(ReportCommandFor(rows, "mnuTest", "KLU")->report.viewer.title, "Elsewhere");
    EXPECT_EQ(ReportCommandFor(rows, "mnuTest", "")->report.viewer.title, "Elsewhere");
    EXPECT_EQ(ReportCommandFor(rows, "mnuOther", "KLU"), nullptr);
    EXPECT_EQ(ReportCommandFor(rows, "mnuNone", "DUV"), nullptr);

    reports::Recording recording;
    QDialog holder;
    holder.show();
    ReportCommand closing{.report = Period({}), .closesWindow = true};
    RunReportCommand(closing, &holder);
    EXPECT_FALSE(holder.isVisible());
    holder.show();
    ui::Script user([](const QString&) {});
    user.OnModal(QStringLiteral("frmReport"), [](QDialog& window) { window.reject(); });
    closing.picker = {Picker::Report};
    RunReportCommand(closing, &holder);
    EXPECT_TRUE(holder.isVisible()) << "a cancelled picker leaves the window open";
    EXPECT_EQ(recording.Openings().size(), 1);
}

}  // namespace
