#include "menu_reports/pickers/frmReportMonth.h"

#include <QDateEdit>

#include "session/core/ProgramState.h"

frmReportMonth::frmReportMonth()
    : OneDatePicker(QStringLiteral("frmReportMonth"), QStringLiteral("Enter Report Month"), QStringLiteral("Report Month"), QStringLiteral("dtpMonth"),
                    QStringLiteral("MM/yyyy"))
{
}

void frmReportMonth::Show()
{
    ShowModal<frmReportMonth>(QString());
}

void frmReportMonth::Form_Load()
{
    const QDate today = ServerToday();
    dtpMonth->setMaximumDate(today);
    dtpMonth->setDate(QDate(today.year(), today.month(), 1));
}

void frmReportMonth::cmdOption_Click(int index)
{
    if (index == 0) {
        const auto [first, last] = menu_reports::MonthPeriod(dtpMonth->date());
        menu_reports::Answers().ReportDateFrom = first;
        menu_reports::Answers().ReportDateTo = last;
    }
    Leave(index == 0);
}
