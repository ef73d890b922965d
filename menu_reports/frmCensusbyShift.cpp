#include "menu_reports/frmCensusbyShift.h"

#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "menu_reports/ReportCommands.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Named.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/ServerClockHelpers.h"

frmCensusbyShift::frmCensusbyShift()
{
    setObjectName(QStringLiteral("frmCensusbyShift"));
    setWindowTitle(QStringLiteral("Daily Census Report"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Label1 = ui::Named(new QLabel(QStringLiteral("Report Date"), this), QStringLiteral("Label1"));
    dtpDate = ui::Named(new QDateTimeEdit(this), QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpDate->setCalendarPopup(true);
    Line1 = ui::Named(new QFrame(this), QStringLiteral("Line1(0)"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(Label1);
    dateRow->addWidget(dtpDate, 1);
    layout->addLayout(dateRow);
    layout->addWidget(Line1);
    const char* captions[8] = {"1st Shift (7:00 AM - 3:00 PM)", "2nd Shift (3:00 PM - 11:00 PM)", "3rd Shift (11:00 PM - 7:00 AM)",
                               "All Shift", "1st Shift (Company/HMO)", "2nd Shift (Company/HMO)", "3rd Shift (Company/HMO)",
                               "All Shift (Company/HMO)"};
    auto* group = new QButtonGroup(this);
    for (int index = 0; index < 8; ++index) {
        // The plain shifts and the Company/HMO ones stand apart.
        if (index == 4)
            layout->addSpacing(12);
        Option1[index] = ui::Named(new QRadioButton(QLatin1String(captions[index]), this), QStringLiteral("Option1(%1)").arg(index));
        group->addButton(Option1[index]);
        layout->addWidget(Option1[index]);
    }
    auto* buttons = new QHBoxLayout;
    const char* buttonCaptions[2] = {"View", "Close"};
    for (int index = 0; index < 2; ++index) {
        Command1[index] = ui::Named(new QPushButton(QLatin1String(buttonCaptions[index]), this), QStringLiteral("Command1(%1)").arg(index));
        connect(Command1[index], &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
        buttons->addWidget(Command1[index]);
    }
    ui::OnEscape(*this, *Command1[1]);
    layout->addLayout(buttons);
}

void frmCensusbyShift::Show()
{
    using Instance = session::FormInstance<frmCensusbyShift>;
    frmCensusbyShift& window = Instance::Get();
    try {
        window.Form_Load();
    } catch (...) {
        Instance::Unload();
        throw;
    }
    ui::RunModal(window);
    Instance::Unload();
}

void frmCensusbyShift::Form_Load()
{
    Option1[3]->setChecked(true);
    modGlobals::RefreshServerDate();
    dtpDate->setDateTime(session::App().session.ServerNow);
}

QString frmCensusbyShift::ShiftCode() const
{
    for (int index = 0; index < 8; ++index)
        if (Option1[index]->isChecked())
            return QString::number(index + 1);
    return {};
}

QString frmCensusbyShift::DateText() const
{
    return dtpDate->dateTime().toString(QStringLiteral("MM/dd/yyyy h:mm:ss AP"));
}

void frmCensusbyShift::Command1_Click(int index)
{
    if (index == 1) {
        done(QDialog::Rejected);
        return;
    }
    menu_reports::RunReportCommandFor(QStringLiteral("frmCensusbyShift.Command1(0)"), nullptr, {DateText(), ShiftCode()});
}
