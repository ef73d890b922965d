#include "registration/dialogs/frmMessage.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowHelpers.h"
#include "registration/data/EditLoadData.h"
#include "registration/data/VisitGuards.h"
#include "session/checks/RequestChecks.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/access/UserRights.h"
#include "session/settings/clsParameters.h"

namespace {

void Refuse(const QString& text, const QString& title = QApplication::applicationName())
{
    ui::Notify(ui::Icon::Information, title, text);
}

// Whether the logged-in user holds the right; a refusal shows the right's own message.
bool Granted(const QString& code)
{
    return modGlobals::UserMay(code, QApplication::applicationName());
}

}  // namespace

frmMessage::frmMessage()
{
    setObjectName(QStringLiteral("frmMessage"));
    // Left only through its buttons: no close box, no title of its own.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    auto* layout = new QVBoxLayout(this);
    Label2 = new QLabel(QStringLiteral("Message"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont heading = Label2->font();
    heading.setBold(true);
    Label2->setFont(heading);
    Label1 = new QLabel(QStringLiteral("Patient is already registered. Do you want to ?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    cmdEdit = modGlobals::CommandButton(QStringLiteral("&Edit Record"), QStringLiteral("cmdEdit"), this);
    cmdRevoke = modGlobals::CommandButton(QStringLiteral("&Revoke"), QStringLiteral("cmdRevoke"), this);
    cmdCancel = modGlobals::CommandButton(QStringLiteral("&Exit"), QStringLiteral("cmdCancel"), this);
    layout->addWidget(Label2);
    layout->addWidget(Label1);
    layout->addLayout(modGlobals::ButtonRow({cmdEdit, cmdRevoke, cmdCancel}));
    connect(cmdEdit, &QPushButton::clicked, this, &frmMessage::cmdEdit_Click);
    connect(cmdRevoke, &QPushButton::clicked, this, &frmMessage::cmdRevoke_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMessage::cmdCancel_Click);

    cmdRevoke->setVisible(!session::Switches().DisableRevokeAdm());
}

QString frmMessage::Ask(const QString& hospNum, const QString& idNum)
{
    frmMessage dialog;
    dialog.hospNum_ = hospNum;
    dialog.idNum_ = idNum;
    ui::RunModal(dialog);
    // Esc, the window system's close command or any other way out than a button is an Exit.
    return dialog.choice_.isEmpty() ? QStringLiteral("C") : dialog.choice_;
}

void frmMessage::cmdEdit_Click()
{
    if (!Granted(modGlobals::Rights::EditPatientRecord))
        return;
    choice_ = QStringLiteral("E");
    accept();
}

void frmMessage::cmdRevoke_Click()
{
    if (!Granted(modGlobals::Rights::RevokeRegistration))
        return;
    bool allowed = false;
    if (!modGlobals::Trap([&] { allowed = RevocationAllowed(); }))
        return;
    if (!allowed) {
        cmdRevoke->setEnabled(false);
        return;
    }
    choice_ = QStringLiteral("R");
    accept();
}

void frmMessage::cmdCancel_Click()
{
    choice_ = QStringLiteral("C");
    accept();
}

bool frmMessage::RevocationAllowed()
{
    const auto block = registration::RevocationBlocker(session::Db(), hospNum_, idNum_);
    if (!block)
        return true;
    if (block->title.isEmpty())
        Refuse(block->text);
    else
        Refuse(block->text, block->title);
    return false;
}
