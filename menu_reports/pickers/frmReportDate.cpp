#include "menu_reports/pickers/frmReportDate.h"

#include <QDateEdit>

#include "session/core/ProgramReset.h"
#include "session/core/ProgramState.h"

namespace {

int& ModeSlot()
{
    static int mode = 0;
    static int& kept = session::ResetWithProgramState(mode);
    return kept;
}

}  // namespace

frmReportDate::frmReportDate()
    : OneDatePicker(QStringLiteral("frmReportDate"), QStringLiteral("Report Date"), QStringLiteral("Report Date"), QStringLiteral("dtpDate"),
                    QStringLiteral("MM/dd/yyyy"))
{
}

void frmReportDate::SetMode(int mode)
{
    ModeSlot() = mode;
}

int frmReportDate::Mode()
{
    return ModeSlot();
}

void frmReportDate::Show()
{
    ShowModal<frmReportDate>(QString());
}

void frmReportDate::Form_Load()
{
    EmptyDates();
    const QDate today = ServerToday();
    switch (Mode()) {
    case 1: dtpDate->setDisplayFormat(QStringLiteral("MM/yyyy")); break;
    case 2: dtpDate->setDisplayFormat(QStringLiteral("yyyy")); break;
    default: dtpDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy")); break;
    }
    // No latest date: a day after today may be picked.
    dtpDate->setDate(today);
}

void frmReportDate::cmdOption_Click(int index)
{
    EmptyDates();
    if (index == 0) {
        const QString picked = menu_reports::MonthDayYear(dtpDate->date());
        menu_reports::Answers().ReportDateFrom = picked;
        menu_reports::Answers().ReportDateTo = picked;
    }
    Leave(index == 0);
}
