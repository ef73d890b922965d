#include "menu_reports/pickers/frmReportYear.h"

#include <QDateEdit>

#include "session/core/ProgramState.h"

frmReportYear::frmReportYear()
    : OneDatePicker(QStringLiteral("frmReportYear"), QStringLiteral("ENTER Report Year"), QStringLiteral("Report Year"), QStringLiteral("dtpYear"),
                    QStringLiteral("yyyy"))
{
}

void frmReportYear::Show()
{
    ShowModal<frmReportYear>(QString());
}

void frmReportYear::Form_Load()
{
    const QDate today = ServerToday();
    dtpYear->setMaximumDate(today);
    dtpYear->setDate(today);
}

void frmReportYear::cmdOption_Click(int index)
{
    if (index == 0) {
        const auto [first, last] = menu_reports::YearPeriod(dtpYear->date());
        menu_reports::Answers().ReportDateFrom = first;
        menu_reports::Answers().ReportDateTo = last;
    }
    Leave(index == 0);
}
