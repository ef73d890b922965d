#include "menu_reports/pickers/frmReportwithTime.h"

#include <QDateEdit>
#include <QTime>
#include <QTimeEdit>

frmReportwithTime::frmReportwithTime()
    : PeriodPicker(QStringLiteral("frmReportwithTime"), QStringLiteral("ENTER Report Date and Time"), true)
{
}

void frmReportwithTime::Show(const QString& caption)
{
    ShowModal<frmReportwithTime>(caption);
}

void frmReportwithTime::Form_Load()
{
    OpenPeriod();
    // Taken as it opens, the period is the whole of the server's day; a TO time of midnight would make it
    // the one instant that starts the day, and the report empty.
    dtpToTime->setTime(QTime(23, 59, 59));
}

void frmReportwithTime::cmdOption_Click(int index)
{
    EmptyDates();
    EmptyTimes();
    if (index == 0) {
        if (RefusedPeriod())
            return;
        menu_reports::ReportAnswers& values = menu_reports::Answers();
        values.ReportTimeFrom = dtpFromTime->time().toString(QStringLiteral("HH:mm:ss"));
        values.ReportTimeTo = dtpToTime->time().toString(QStringLiteral("HH:mm:ss"));
        values.ReportDateFrom = menu_reports::MonthDayYear(dtpFrom->date()) + u' ' + values.ReportTimeFrom;
        values.ReportDateTo = menu_reports::MonthDayYear(dtpTo->date()) + u' ' + values.ReportTimeTo;
    }
    Leave(index == 0);
}
