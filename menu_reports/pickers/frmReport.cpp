#include "menu_reports/pickers/frmReport.h"

#include <QDateEdit>

frmReport::frmReport() : PeriodPicker(QStringLiteral("frmReport"), QStringLiteral("ENTER Report Date"), false)
{
}

void frmReport::Show(const QString& caption)
{
    ShowModal<frmReport>(caption);
}

void frmReport::Form_Load()
{
    OpenPeriod();
}

void frmReport::cmdOption_Click(int index)
{
    EmptyDates();
    EmptyTimes();
    if (index == 0) {
        if (RefusedPeriod())
            return;
        menu_reports::Answers().ReportDateFrom = menu_reports::MonthDayYear(dtpFrom->date());
        menu_reports::Answers().ReportDateTo = menu_reports::MonthDayYear(dtpTo->date());
    }
    Leave(index == 0);
}
