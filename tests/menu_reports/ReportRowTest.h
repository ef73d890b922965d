#pragma once
#include <QDate>
#include <QDateEdit>
#include <QRadioButton>

#include "menu_reports/ReportCommands.h"
#include "menu_reports/pickers/frmReport.h"
#include "menu_reports/pickers/frmReportDate.h"
#include "menu_reports/pickers/frmReportMonth.h"
#include "menu_reports/pickers/frmReportRange.h"
#include "menu_reports/pickers/frmReportYear.h"
#include "platform/reports/Report.h"
#include "platform/server/EmbeddedServer.h"
#include "session/core/ProgramState.h"
#include "session/shared/MenuCommands.h"
#include "tests/menu_reports/ReportLines.h"
#include "tests/support/ErTest.h"

// What the user picks in whichever picker a command shows.
struct PickerAnswer {
    QDate from = QDate(2026, 11, 15);  // frmReport's FROM; its TO stays at the server's day
    QDate day = QDate(2026, 12, 14);   // frmReportDate, frmReportRange
    int shift = 0;                     // frmReportRange's option
    QDate month{};                     // frmReportMonth, frmReportYear: invalid keeps the server's day
};

// The report rows on the demo hospital, its shift on the tests' fixed day (12/14/2026), the hospital's
// texts set and every row wired to its menu item.
class ReportRowTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        SetClock(FixedNow());
        server::LoadDemoData(Db());
        session::App().site.HospitalName = QStringLiteral("DEMO HOSPITAL");
        session::App().site.HospitalAddress = QStringLiteral("1 MAIN ST");
        menu_reports::WireReportCommands();
    }

    static void Answer(ui::Script& user, const PickerAnswer& answer = PickerAnswer())
    {
        user.OnModal(QStringLiteral("frmReport"), [answer](QDialog& window) {
            auto& picker = static_cast<frmReport&>(window);
            picker.dtpFrom->setDate(answer.from);
            picker.cmdOption_Click(0);
        });
        user.OnModal(QStringLiteral("frmReportDate"), [answer](QDialog& window) {
            auto& picker = static_cast<frmReportDate&>(window);
            picker.dtpDate->setDate(answer.day);
            picker.cmdOption_Click(0);
        });
        user.OnModal(QStringLiteral("frmReportRange"), [answer](QDialog& window) {
            auto& picker = static_cast<frmReportRange&>(window);
            picker.dtpDate->setDate(answer.day);
            picker.Option1[size_t(answer.shift)]->setChecked(true);
            picker.cmdOption_Click(0);
        });
        user.OnModal(QStringLiteral("frmReportMonth"), [answer](QDialog& window) {
            auto& picker = static_cast<frmReportMonth&>(window);
            if (answer.month.isValid())
                picker.dtpMonth->setDate(answer.month);
            picker.cmdOption_Click(0);
        });
        user.OnModal(QStringLiteral("frmReportYear"), [answer](QDialog& window) {
            auto& picker = static_cast<frmReportYear&>(window);
            if (answer.month.isValid())
                picker.dtpYear->setDate(answer.month);
            picker.cmdOption_Click(0);
        });
    }

    // Runs the control's command as its menu item does; answers the opening it made.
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

    // Runs the control through the pickers answered as given; the opening, or nullptr with a failure.
    const reports::Opening* RunAnswered(const QString& control, const PickerAnswer& answer = PickerAnswer())
    {
        ui::Script user([](const QString&) {});
        Answer(user, answer);
        const reports::Opening* opening = Run(control);
        EXPECT_TRUE(user.Boxes().isEmpty()) << user.Boxes().value(0).text.toStdString();
        return opening;
    }

    QString Pdf(reports::Report& report)
    {
        const QString path = ProgramFolder() + QStringLiteral("/report.pdf");
        report.WritePdf(path);
        return PdfText(path);
    }

    // The control's opening in one line, and that its template printed rows on the demo hospital.
    QString RunAndRender(const QString& control, const PickerAnswer& answer = PickerAnswer())
    {
        const reports::Opening* opening = RunAnswered(control, answer);
        if (!opening) {
            ADD_FAILURE() << control.toStdString() << " opened nothing";
            return {};
        }
        EXPECT_FALSE(Pdf(*opening->report).isEmpty());
        EXPECT_GT(report_lines::RowCount(opening->report->Rendered()), 0) << "no rows";
        return report_lines::Line(*opening);
    }
};
