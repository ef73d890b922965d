#include "menu_reports/pickers/ReportPicker.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Named.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/ServerClockHelpers.h"

ReportPicker::ReportPicker(const QString& name, const QString& caption)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    WidenToTitle();
}

void ReportPicker::WidenToTitle()
{
    // The caption names the report the dates are for: the window is wide enough for its title bar to show
    // it whole, beside the window's icon and its close box.
    constexpr int kTitleBarButtons = 120;
    setMinimumWidth(QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(windowTitle()) + kTitleBarButtons);
}

QDateEdit* ReportPicker::DateBox(const QString& name, const QString& format)
{
    auto* box = ui::Named(new QDateEdit(this), name);
    box->setDisplayFormat(format);
    box->setCalendarPopup(true);
    return box;
}

QTimeEdit* ReportPicker::TimeBox(const QString& name)
{
    auto* box = ui::Named(new QTimeEdit(this), name);
    box->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    box->setTime(QTime(0, 0, 0));
    return box;
}

void ReportPicker::AddButtons(QBoxLayout& layout, const QString& take, const QString& leave)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    const QString captions[2] = {take, leave};
    for (int index = 0; index < 2; ++index) {
        cmdOption[index] = ui::Named(new QPushButton(captions[index], this), QStringLiteral("cmdOption(%1)").arg(index));
        connect(cmdOption[index], &QPushButton::clicked, this, [this, index] { cmdOption_Click(index); });
        row->addWidget(cmdOption[index]);
    }
    cmdOption[0]->setDefault(true);
    ui::OnEscape(*this, *cmdOption[1]);
    layout.addLayout(row);
}

void ReportPicker::Leave(bool taken)
{
    done(taken ? QDialog::Accepted : QDialog::Rejected);
}

void ReportPicker::EmptyDates()
{
    menu_reports::Answers().ReportDateFrom.clear();
    menu_reports::Answers().ReportDateTo.clear();
}

void ReportPicker::EmptyTimes()
{
    menu_reports::Answers().ReportTimeFrom.clear();
    menu_reports::Answers().ReportTimeTo.clear();
}

void ReportPicker::EmptyShift()
{
    menu_reports::Answers().ReportShift.clear();
}

QDate ReportPicker::ServerToday()
{
    modGlobals::RefreshServerDate();
    return session::App().session.ServerNow.date();
}

OneDatePicker::OneDatePicker(const QString& name, const QString& caption, const QString& label, const QString& box,
                             const QString& format)
    : ReportPicker(name, caption)
{
    Label1 = ui::Named(new QLabel(label, this), QStringLiteral("Label1"));
    box_ = DateBox(box, format);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(Label1, box_);
    layout->addLayout(form);
    AddButtons(*layout, QStringLiteral("OK"), QStringLiteral("Cancel"));
}

PeriodPicker::PeriodPicker(const QString& name, const QString& caption, bool withTimes) : ReportPicker(name, caption)
{
    fraFrom = ui::Named(new QGroupBox(this), QStringLiteral("fraFrom"));
    dtpFrom = DateBox(QStringLiteral("dtpFrom"), QStringLiteral("MM/dd/yyyy"));
    dtpTo = DateBox(QStringLiteral("dtpTo"), QStringLiteral("MM/dd/yyyy"));
    txtItemID = ui::Named(new QLineEdit(fraFrom), QStringLiteral("txtItemID"));
    txtItemID->hide();
    auto* grid = new QGridLayout(fraFrom);
    grid->addWidget(new QLabel(QStringLiteral("FROM"), fraFrom), 0, 0);
    grid->addWidget(dtpFrom, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("TO"), fraFrom), 1, 0);
    grid->addWidget(dtpTo, 1, 1);
    if (withTimes) {
        fromTime_ = TimeBox(QStringLiteral("dtpFromTime"));
        toTime_ = TimeBox(QStringLiteral("dtpToTime"));
        grid->addWidget(fromTime_, 0, 2);
        grid->addWidget(toTime_, 1, 2);
    }
    FraButtons = ui::Named(new QGroupBox(this), QStringLiteral("FraButtons"));
    auto* buttons = new QVBoxLayout(FraButtons);
    AddButtons(*buttons, QStringLiteral("&View"), QStringLiteral("&Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraFrom);
    layout->addWidget(FraButtons);
}

void PeriodPicker::OpenPeriod()
{
    EmptyDates();
    EmptyTimes();
    const QDate today = ServerToday();
    for (QDateEdit* box : {dtpFrom, dtpTo}) {
        box->setMaximumDate(today);
        box->setDate(today);
    }
}

bool PeriodPicker::RefusedPeriod()
{
    if (dtpFrom->date() <= dtpTo->date())
        return false;
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Invalid dates."));
    return true;
}

namespace menu_reports {

QString MonthDayYear(const QDate& date)
{
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}

std::pair<QString, QString> MonthPeriod(const QDate& date)
{
    const QDate first(date.year(), date.month(), 1);
    return {MonthDayYear(first), MonthDayYear(first.addMonths(1).addDays(-1))};
}

std::pair<QString, QString> YearPeriod(const QDate& date)
{
    const QString year = date.toString(QStringLiteral("yyyy"));
    return {QStringLiteral("01/01/") + year, QStringLiteral("12/31/") + year};
}

}  // namespace menu_reports
