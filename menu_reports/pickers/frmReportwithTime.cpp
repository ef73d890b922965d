#include "menu_reports/pickers/frmReportwithTime.h"

#include <QDateEdit>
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
