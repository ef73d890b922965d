#include "menu_reports/pickers/frmReportRange.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/MsgBox.h"
#include "platform/ui/Named.h"
#include "session/core/ProgramState.h"

frmReportRange::frmReportRange() : ReportPicker(QStringLiteral("frmReportRange"), QStringLiteral("Enter Report Date"))
{
    fraFrom = ui::Named(new QGroupBox(this), QStringLiteral("fraFrom"));
    dtpDate = DateBox(QStringLiteral("dtpDate"), QStringLiteral("MM/dd/yyyy"));
    auto* dateRow = new QHBoxLayout(fraFrom);
    dateRow->addWidget(new QLabel(QStringLiteral("DATE"), fraFrom));
    dateRow->addWidget(dtpDate, 1);
    Frame1 = ui::Named(new QGroupBox(QStringLiteral("Shift"), this), QStringLiteral("Frame1"));
    auto* shifts = new QVBoxLayout(Frame1);
    auto* group = new QButtonGroup(this);
    const char* captions[3] = {"6am - 2pm", "2pm - 10pm", "10pm - 6am"};
    for (int index = 0; index < 3; ++index) {
        Option1[index] = ui::Named(new QRadioButton(QLatin1String(captions[index]), Frame1), QStringLiteral("Option1(%1)").arg(index));
        group->addButton(Option1[index]);
        shifts->addWidget(Option1[index]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraFrom);
    layout->addWidget(Frame1);
    AddButtons(*layout, QStringLiteral("&View"), QStringLiteral("&Close"));
}

void frmReportRange::Show(const QString& caption)
{
    ShowModal<frmReportRange>(caption);
}

void frmReportRange::Form_Load()
{
    EmptyDates();
    EmptyShift();
    const QDate today = ServerToday();
    dtpDate->setMaximumDate(today);
    dtpDate->setDate(today);
}

void frmReportRange::cmdOption_Click(int index)
{
    EmptyDates();
    EmptyShift();
    if (index == 1) {
        Leave(false);
        return;
    }
    menu_reports::ReportAnswers& values = menu_reports::Answers();
    values.ReportDateFrom = menu_reports::MonthDayYear(dtpDate->date());
    for (int shift = 0; shift < 3; ++shift)
        if (Option1[shift]->isChecked())
            values.ReportShift = QString::number(shift + 1);
    if (values.ReportShift.isEmpty()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Please select shift for the report."));
        return;
    }
    Leave(true);
}

void frmReportRange::reject()
{
    EmptyDates();
    EmptyShift();
    ReportPicker::reject();
}
