#include <QApplication>
#include <QDateEdit>
#include <QRadioButton>
#include <QTimeEdit>

#include "menu_reports/pickers/frmReport.h"
#include "menu_reports/pickers/frmReportDate.h"
#include "menu_reports/pickers/frmReportMonth.h"
#include "menu_reports/pickers/frmReportRange.h"
#include "menu_reports/pickers/frmReportYear.h"
#include "menu_reports/pickers/frmReportwithTime.h"
#include "session/core/ProgramState.h"
#include "tests/support/ErTest.h"

namespace {

QDate Mdy(const char* text)
{
    return QDate::fromString(QLatin1String(text), QStringLiteral("MM/dd/yyyy"));
}

// The five answers, From, To, TimeFrom, TimeTo, Shift, as one text for a readable comparison.
QString AnswerText()
{
    const menu_reports::ReportAnswers& r = menu_reports::Answers();
    return QStringList{r.ReportDateFrom, r.ReportDateTo, r.ReportTimeFrom, r.ReportTimeTo, r.ReportShift}.join(u'|');
}

class PickerTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        SetClock(FixedNow());
        // The workstation read the clock last yesterday: every picker must offer the server's today.
        session::App().session.ServerNow = FixedNow().addDays(-1);
    }

    // Fills the five answers with what an earlier command left.
    static void LeaveEarlierAnswers()
    {
        menu_reports::Answers() = {};
        menu_reports::ReportAnswers& r = menu_reports::Answers();
        r.ReportDateFrom = r.ReportDateTo = QStringLiteral("old");
        r.ReportTimeFrom = r.ReportTimeTo = r.ReportShift = QStringLiteral("old");
    }
};

using Act = std::function<void(ReportPicker&)>;

struct PickerCase {
    const char* name;
    const char* window;
    std::function<void()> show;
    Act act;
    QString answers;  // From|To|TimeFrom|TimeTo|Shift afterwards
    QString message;  // the box shown, if any
    bool closed;      // the window left by its own action
};

template <class Picker>
Act On(std::function<void(Picker&)> act)
{
    return [act](ReportPicker& window) { act(static_cast<Picker&>(window)); };
}

// Each picker and each way out of it: what the five program-wide answers hold afterwards, the message shown,
// and whether the window closed or stayed open for a correction.
TEST_F(PickerTest, EachPickerAndEachWayOutLeavesItsAnswers)
{
    const auto showReport = [] { frmReport::Show(); };
    const auto showDate = [] { frmReportDate::Show(); };
    const auto showMonth = [] { frmReportMonth::Show(); };
    const auto showYear = [] { frmReportYear::Show(); };
    const auto showRange = [] { frmReportRange::Show(); };
    const auto showTime = [] { frmReportwithTime::Show(); };
    const auto titleBar = [](ReportPicker& window) { window.reject(); };
    const std::vector<PickerCase> cases = {
        {"period", "frmReport", showReport, On<frmReport>([](frmReport& w) {
             w.dtpFrom->setDate(Mdy("12/01/2026"));
             w.cmdOption_Click(0);
         }),
         "12/01/2026|12/14/2026|||old", "", true},
        {"one day", "frmReport", showReport, On<frmReport>([](frmReport& w) { w.cmdOption_Click(0); }),
         "12/14/2026|12/14/2026|||old", "", true},
        {"reversed period", "frmReport", showReport, On<frmReport>([](frmReport& w) {
             w.dtpTo->setDate(Mdy("12/01/2026"));
             w.cmdOption_Click(0);
         }),
         "||||old", "Invalid dates.", false},
        {"period closed", "frmReport", showReport, On<frmReport>([](frmReport& w) { w.cmdOption_Click(1); }), "||||old", "", true},
        {"period title bar", "frmReport", showReport, titleBar, "||||old", "", true},
        {"day", "frmReportDate", showDate, On<frmReportDate>([](frmReportDate& w) {
             w.dtpDate->setDate(Mdy("01/05/2027"));  // no latest date: a day ahead may be picked
             w.cmdOption_Click(0);
         }),
         "01/05/2027|01/05/2027|old|old|old", "", true},
        {"day cancelled", "frmReportDate", showDate, On<frmReportDate>([](frmReportDate& w) { w.cmdOption_Click(1); }),
         "||old|old|old", "", true},
        {"day title bar", "frmReportDate", showDate, titleBar, "||old|old|old", "", true},
        {"leap February", "frmReportMonth", showMonth, On<frmReportMonth>([](frmReportMonth& w) {
             w.dtpMonth->setDate(Mdy("02/01/2024"));
             w.cmdOption_Click(0);
         }),
         "02/01/2024|02/29/2024|old|old|old", "", true},
        {"February", "frmReportMonth", showMonth, On<frmReportMonth>([](frmReportMonth& w) {
             w.dtpMonth->setDate(Mdy("02/01/2025"));
             w.cmdOption_Click(0);
         }),
         "02/01/2025|02/28/2025|old|old|old", "", true},
        {"December", "frmReportMonth", showMonth, On<frmReportMonth>([](frmReportMonth& w) {
             w.dtpMonth->setDate(Mdy("12/01/2025"));
             w.cmdOption_Click(0);
         }),
         "12/01/2025|12/31/2025|old|old|old", "", true},
        {"month cancelled", "frmReportMonth", showMonth, On<frmReportMonth>([](frmReportMonth& w) { w.cmdOption_Click(1); }),
         "old|old|old|old|old", "", true},
        {"month title bar", "frmReportMonth", showMonth, titleBar, "old|old|old|old|old", "", true},
        {"year", "frmReportYear", showYear, On<frmReportYear>([](frmReportYear& w) {
             w.dtpYear->setDate(Mdy("06/15/2024"));
             w.cmdOption_Click(0);
         }),
         "01/01/2024|12/31/2024|old|old|old", "", true},
        {"year cancelled", "frmReportYear", showYear, On<frmReportYear>([](frmReportYear& w) { w.cmdOption_Click(1); }),
         "old|old|old|old|old", "", true},
        {"shift", "frmReportRange", showRange, On<frmReportRange>([](frmReportRange& w) {
             w.dtpDate->setDate(Mdy("12/10/2026"));
             w.Option1[1]->setChecked(true);
             w.cmdOption_Click(0);
         }),
         "12/10/2026||old|old|2", "", true},
        {"no shift", "frmReportRange", showRange, On<frmReportRange>([](frmReportRange& w) { w.cmdOption_Click(0); }),
         "12/14/2026||old|old|", "Please select shift for the report.", false},
        {"no shift, then title bar", "frmReportRange", showRange, On<frmReportRange>([](frmReportRange& w) {
             w.cmdOption_Click(0);
             w.reject();
         }),
         "||old|old|", "Please select shift for the report.", true},
        {"shift closed", "frmReportRange", showRange, On<frmReportRange>([](frmReportRange& w) {
             w.Option1[2]->setChecked(true);
             w.cmdOption_Click(1);
         }),
         "||old|old|", "", true},
        {"times", "frmReportwithTime", showTime, On<frmReportwithTime>([](frmReportwithTime& w) {
             w.dtpFrom->setDate(Mdy("12/13/2026"));
             w.dtpFromTime->setTime(QTime(22, 0));
             w.dtpToTime->setTime(QTime(6, 30, 15));
             w.cmdOption_Click(0);
         }),
         "12/13/2026 22:00:00|12/14/2026 06:30:15|22:00:00|06:30:15|old", "", true},
        // Only the dates are compared: a reversed time range on one day passes.
        {"reversed times on one day", "frmReportwithTime", showTime, On<frmReportwithTime>([](frmReportwithTime& w) {
             w.dtpFromTime->setTime(QTime(14, 0));
             w.dtpToTime->setTime(QTime(8, 0));
             w.cmdOption_Click(0);
         }),
         "12/14/2026 14:00:00|12/14/2026 08:00:00|14:00:00|08:00:00|old", "", true},
        // Taken as it opens: both time boxes start at 00:00:00, a period of no length on the server's day.
        {"start values", "frmReportwithTime", showTime, On<frmReportwithTime>([](frmReportwithTime& w) {
             EXPECT_EQ(w.dtpFromTime->time(), QTime(0, 0, 0));
             EXPECT_EQ(w.dtpToTime->time(), QTime(0, 0, 0));
             w.cmdOption_Click(0);
         }),
         "12/14/2026 00:00:00|12/14/2026 00:00:00|00:00:00|00:00:00|old", "", true},
        {"reversed dates with times", "frmReportwithTime", showTime, On<frmReportwithTime>([](frmReportwithTime& w) {
             w.dtpTo->setDate(Mdy("12/13/2026"));
             w.cmdOption_Click(0);
         }),
         "||||old", "Invalid dates.", false},
        {"times closed", "frmReportwithTime", showTime, titleBar, "||||old", "", true},
    };
    for (const PickerCase& c : cases) {
        SCOPED_TRACE(c.name);
        LeaveEarlierAnswers();
        const qsizetype boxes = Ui().Boxes().size();
        bool closed = false;
        if (!c.message.isEmpty())
            Ui().Answer(ui::Button::Ok);
        Ui().OnModal(QLatin1String(c.window), [&](QDialog& window) {
            QObject::connect(&window, &QDialog::finished, [&closed] { closed = true; });
            c.act(static_cast<ReportPicker&>(window));
        });
        c.show();
        EXPECT_EQ(AnswerText(), c.answers);
        EXPECT_EQ(closed, c.closed);
        const QStringList shown = BoxTexts().mid(boxes);
        EXPECT_EQ(shown, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_TRUE(Ui().PendingModals().isEmpty());
    }
}

// Every picker offers the server's date of the moment it opens, not the workstation's last reading, and
// all but the one-date picker refuse a later day.
TEST_F(PickerTest, EveryPickerOffersTheServersTodayWhenItOpens)
{
    const QDate today = FixedNow().date();
    const auto boxesOf = [](QDialog& window) { return window.findChildren<QDateEdit*>(); };
    struct Case {
        const char* window;
        std::function<void()> show;
        QDate shown;
        bool latestIsToday;
    };
    const std::vector<Case> cases = {
        {"frmReport", [] { frmReport::Show(); }, today, true},
        {"frmReportDate", [] { frmReportDate::Show(); }, today, false},
        {"frmReportMonth", [] { frmReportMonth::Show(); }, QDate(today.year(), today.month(), 1), true},
        {"frmReportYear", [] { frmReportYear::Show(); }, today, true},
        {"frmReportRange", [] { frmReportRange::Show(); }, today, true},
        {"frmReportwithTime", [] { frmReportwithTime::Show(); }, today, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        session::App().session.ServerNow = FixedNow().addDays(-1);
        int boxes = 0;
        Ui().OnModal(QLatin1String(c.window), [&](QDialog& window) {
            for (QDateEdit* box : boxesOf(window)) {
                ++boxes;
                EXPECT_EQ(box->date(), c.shown) << box->objectName().toStdString();
                EXPECT_EQ(box->maximumDate() == today, c.latestIsToday) << box->objectName().toStdString();
            }
            window.reject();
        });
        c.show();
        EXPECT_GT(boxes, 0);
        EXPECT_EQ(session::App().session.ServerNow, FixedNow());
    }
}

// The one-date picker's mode stays with the window object: a caller that sets none after a month command
// gets the month form, and still the whole date; a fresh program starts at the day form.
TEST_F(PickerTest, TheOneDatePickersModeIsKeptAcrossCallers)
{
    const auto showAndTake = [this](QString* format, const QDate& pick) {
        Ui().OnModal(QStringLiteral("frmReportDate"), [=](QDialog& window) {
            auto& picker = static_cast<frmReportDate&>(window);
            *format = picker.dtpDate->displayFormat();
            picker.dtpDate->setDate(pick);
            picker.cmdOption_Click(0);
        });
        frmReportDate::Show();
    };
    QString format;
    showAndTake(&format, Mdy("12/14/2026"));
    EXPECT_EQ(format, "MM/dd/yyyy");
    frmReportDate::SetMode(1);
    showAndTake(&format, Mdy("11/20/2026"));
    EXPECT_EQ(format, "MM/yyyy");
    // The next caller sets no mode.
    showAndTake(&format, Mdy("10/07/2026"));
    EXPECT_EQ(format, "MM/yyyy");
    EXPECT_EQ(AnswerText(), "10/07/2026|10/07/2026|||");
    frmReportDate::SetMode(2);
    showAndTake(&format, Mdy("10/07/2026"));
    EXPECT_EQ(format, "yyyy");
    frmReportDate::SetMode(7);
    showAndTake(&format, Mdy("10/07/2026"));
    EXPECT_EQ(format, "MM/dd/yyyy");
    frmReportDate::SetMode(1);
    session::ResetProgramState();
    EXPECT_EQ(frmReportDate::Mode(), 0);
}

}  // namespace

namespace {

// The caption names the report: each picker is wide enough for its title bar to show a long one whole
// (not "Enter R... Report").
TEST_F(PickerTest, EachPickerIsWideEnoughForItsCaption)
{
    const QString caption = QStringLiteral("Enter Report Date for Breakdown of ER Charges Report");
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    // The three a command captions, and the three with a caption of their own.
    const std::pair<const char*, std::function<void()>> pickers[] = {
        {"frmReport", [&] { frmReport::Show(caption); }},
        {"frmReportRange", [&] { frmReportRange::Show(caption); }},
        {"frmReportwithTime", [&] { frmReportwithTime::Show(caption); }},
        {"frmReportDate", [] { frmReportDate::Show(); }},
        {"frmReportMonth", [] { frmReportMonth::Show(); }},
        {"frmReportYear", [] { frmReportYear::Show(); }},
    };
    for (const auto& [name, show] : pickers) {
        int width = 0;
        QString shown;
        Ui().OnModal(QLatin1String(name), [&](QDialog& window) {
            window.show();
            width = window.width();
            shown = window.windowTitle();
            window.reject();
        });
        show();
        EXPECT_GT(width, title.horizontalAdvance(shown)) << name;
    }
}

}  // namespace
