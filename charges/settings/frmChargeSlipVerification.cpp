#include "charges/settings/frmChargeSlipVerification.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "charges/settings/SlipCounterData.h"
#include "components/codes/CodeFinder.h"
#include "components/login/CurrentUser.h"
#include "platform/ui/HoverPictures.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/shared/database/ChargeSlipNumbers.h"
#include "session/shared/access/UserRights.h"
#include "platform/ui/FormConstants.h"

namespace {

using frmChargeSlipVerificationForm = session::FormInstance<frmChargeSlipVerification>;
using ui::kNotification;

// The keys the counter box takes: Backspace, ".", "/" and the digits, and keys that type nothing.
bool CounterKey(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Backspace || key.text().isEmpty())
        return true;
    const QChar c = key.text().at(0);
    return c.unicode() >= 46 && c.unicode() <= 57;
}

}  // namespace

frmChargeSlipVerification::frmChargeSlipVerification()
{
    setObjectName(QStringLiteral("frmChargeSlipVerification"));
    setWindowTitle(QStringLiteral("Charge Slip Sequence Number"));
    txtChargeSlip = new QLineEdit(this);
    txtChargeSlip->setObjectName(QStringLiteral("txtChargeSlip"));
    txtChargeSlip->installEventFilter(this);
    for (int i = 0; i < 2; ++i) {
        lblStation[i] = new QLabel(this);
        lblStation[i]->setObjectName(QStringLiteral("lblStation_%1").arg(i));
        lblStation[i]->setFrameShape(QFrame::Panel);
        lblStation[i]->setFrameShadow(QFrame::Sunken);
    }
    imgSearch = new QToolButton(this);
    imgSearch->setObjectName(QStringLiteral("imgSearch"));
    imgSearch->setText(QStringLiteral("..."));
    imgSearch->setToolTip(QStringLiteral("Nurse Station"));
    const char* captions[] = {"Close", "Save"};
    for (int i = 0; i < 2; ++i) {
        lblExit[i] = new QPushButton(QLatin1String(captions[i]), this);
        lblExit[i]->setObjectName(QStringLiteral("lblExit_%1").arg(i));
        lblExit[i]->setAutoDefault(false);
        connect(lblExit[i], &QPushButton::clicked, this, [this, i] { lblExit_Click(i); });
    }
    imgLegend = new QToolButton(this);
    imgLegend->setObjectName(QStringLiteral("imgLegend_1"));
    imgLegend->setText(QStringLiteral("X"));
    connect(imgLegend, &QToolButton::clicked, this, [this] { reject(); });
    connect(imgSearch, &QToolButton::clicked, this, [this] { imgSearch_Click(); });

    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel(QStringLiteral("<b>Charge Slip Sequence Number</b>"), this), 1);
    heading->addWidget(imgLegend);
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Nurse Station"), this), 0, 0);
    fields->addWidget(lblStation[0], 0, 1);
    fields->addWidget(lblStation[1], 0, 2);
    fields->addWidget(imgSearch, 0, 3);
    fields->addWidget(new QLabel(QStringLiteral("Charge Slip #"), this), 1, 0);
    fields->addWidget(txtChargeSlip, 1, 1, 1, 2);
    ImageList1 = new ui::HoverPictures(this);
    for (int i = 0; i < 2; ++i) {
        imgOption[i] = new QLabel(this);
        imgOption[i]->setObjectName(QStringLiteral("imgOption_%1").arg(i));
        ImageList1->Add(lblExit[i], imgOption[i]);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(imgOption[1]);
    buttons->addWidget(lblExit[1]);
    buttons->addWidget(imgOption[0]);
    buttons->addWidget(lblExit[0]);
    auto* root = new QVBoxLayout(this);
    root->addLayout(heading);
    root->addLayout(fields);
    root->addLayout(buttons);
}

void frmChargeSlipVerification::Show()
{
    frmChargeSlipVerificationForm::ShowModal([](frmChargeSlipVerification& form) { form.Form_Activate(); });
}

void frmChargeSlipVerification::mnuChargeSlip_Click()
{
    const session::Signer signer = frmTransaction_UserValidation::Ask();
    bool allowed = false;
    if (!modGlobals::Trap([&] { allowed = modGlobals::HasUserRight(modGlobals::Rights::BuildFile, signer.EmployeeCode); }))
        return;
    if (allowed)
        Show();
    else
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Sorry, you don't have access right for Charge Slip Setting."));
}

void frmChargeSlipVerification::Form_Activate()
{
    ReadCounter();
    const auto& app = session::App();
    lblStation[0]->setText(app.session.StationCode);
    lblStation[1]->setText(app.session.StationName);
    imgSearch->setEnabled(app.session.CurrentUser && app.session.CurrentUser->Station() == QLatin1String("ALL"));
}

void frmChargeSlipVerification::ReadCounter()
{
    unread_.Read(QStringLiteral("Charge Slip Number"), [this] {
        if (const auto counter = charges::data::ChargeSlipCounter())
            txtChargeSlip->setText(*counter);
    });
}

void frmChargeSlipVerification::imgSearch_Click()
{
    auto& search = *session::App().components.CodeSearch;
    bool picked = false;
    if (!modGlobals::Trap([&] { picked = search.SearchListing(QString(), CodeFinder::kStations); }) || !picked)
        return;
    lblStation[0]->setText(search.StationRecord.ResultCode);
    lblStation[1]->setText(search.StationRecord.Station);
    ReadCounter();
    FindNextFreeChargeSlip();
}

void frmChargeSlipVerification::lblExit_Click(int index)
{
    if (index == 0)
        reject();
    else if (FindNextFreeChargeSlip())
        accept();
}

bool frmChargeSlipVerification::FindNextFreeChargeSlip()
{
    if (unread_.Refuses())
        return false;
    qint64 number = 0;
    if (!modGlobals::Trap([&] { number = modGlobals::SetNextFreeChargeSlip(session::Db(), txtChargeSlip->text()); }))
        return false;
    txtChargeSlip->setText(QString::number(number));
    ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Available Charge Slip Number : ") + txtChargeSlip->text().trimmed());
    return true;
}

// Only Enter saves from the box: any other key that is no digit is dropped, so a stray letter never
// rewrites the counter.
bool frmChargeSlipVerification::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtChargeSlip && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            FindNextFreeChargeSlip();
            return true;
        }
        return !CounterKey(key);
    }
    return QDialog::eventFilter(watched, event);
}

void frmChargeSlipVerification::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtChargeSlip->setFocus();
}
