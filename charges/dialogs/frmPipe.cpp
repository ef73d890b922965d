#include "charges/dialogs/frmPipe.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "charges/dialogs/ChargeDialogData.h"
#include "charges/dialogs/DialogHeading.h"
#include "components/login/CurrentUser.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/ValueConversions.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/ServerClockHelpers.h"

namespace charges {

qint64 HourBoundaries(const QDateTime& from, const QDateTime& to)
{
    const auto hourOf = [](const QDateTime& moment) {
        return QDateTime(moment.date(), QTime(moment.time().hour(), 0)).toSecsSinceEpoch() / 3600;
    };
    return hourOf(to) - hourOf(from);
}

frmPipe::frmPipe()
{
    setObjectName(QStringLiteral("frmPipe"));
    QLabel* heading = NewDialogHeading(this, QStringLiteral("PIPE IN"));
    lblCode = new QLabel(this);
    lblDescription = new QLabel(this);
    lblRate = new QLabel(this);
    txtStart = new QLineEdit(this);
    txtStopped = new QLineEdit(this);
    txtTotal = new QLineEdit(this);
    for (QLineEdit* box : {txtStart, txtStopped, txtTotal})
        box->setReadOnly(true);
    optOn = new QRadioButton(QStringLiteral("ON"), this);
    optOff = new QRadioButton(QStringLiteral("OFF"), this);
    auto* save = new QPushButton(QStringLiteral("Save"), this);
    auto* exit = new QPushButton(QStringLiteral("Exit"), this);
    auto* switches = new QHBoxLayout;
    switches->addWidget(optOn);
    switches->addWidget(optOff);
    switches->addStretch(1);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Code"), lblCode);
    fields->addRow(QStringLiteral("Description"), lblDescription);
    fields->addRow(QStringLiteral("Rate/hr"), lblRate);
    fields->addRow(QString(), switches);
    fields->addRow(QStringLiteral("Starting Time"), txtStart);
    fields->addRow(QStringLiteral("Time Stopped"), txtStopped);
    fields->addRow(QStringLiteral("Total Amount"), txtTotal);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(exit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

void frmPipe::Form_Load()
{
    lblCode->setText(Code);
    lblDescription->setText(Description);
    unread_.Clear();
    unread_.Read(QStringLiteral("Pipe In Period"), [this] {
        modGlobals::RefreshServerDate();
        const QDateTime now = session::App().session.ServerNow;
        rate_ = data::PipeInRate();
        lblRate->setText(modGlobals::checks::PlainNumberText(rate_));
        const std::optional<data::PipePeriod> period = data::OpenPipePeriod(IdNum);
        if (!period) {
            optOff->setEnabled(false);
            txtStart->setText(modGlobals::checks::UsDateTime(now));
            opened_ = now;
            return;
        }
        // The period's own visit is shown by its times only: the Post Charges window keeps its visit.
        opened_ = period->openingTime;
        txtStart->setText(modGlobals::checks::UsDateTime(opened_));
        txtStopped->setText(modGlobals::checks::UsDateTime(now));
        txtTotal->setText(modGlobals::checks::PlainNumberText(rate_ * double(HourBoundaries(opened_, now))));
        optOn->setEnabled(false);
        optOff->setEnabled(true);
    });
}

void frmPipe::cmdSave_Click()
{
    // Unread, the window cannot tell an open period from none, and a save would close the stored one at 0.
    if (unread_.Refuses())
        return;
    const double total = modGlobals::checks::LeadingNumber(txtTotal->text());
    if (optOff->isChecked() && total <= 0) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
                   QStringLiteral("Total Consumed is Zero(0), You are not Allow to Save this Amount"));
        return;
    }
    // "OFF" closes the open period at its total; "ON" (or no choice) writes the period as it stands.
    const data::PipePeriodWrite write{session::App().session.StationCode,
                                      HospNum,
                                      IdNum,
                                      Code,
                                      txtStart->text(),
                                      session::App().session.CurrentUser->EmployeeCode(),
                                      optOff->isChecked() ? txtStopped->text() : QString(),
                                      modGlobals::checks::PlainNumberText(total),
                                      optOn->isChecked() ? QStringLiteral("0") : QStringLiteral("1")};
    if (modGlobals::Trap([&] { data::OpenCloseTank(write); }))
        accept();
}

void frmPipe::cmdExit_Click()
{
    reject();
}

}  // namespace charges
