#include "session/dialogs/frmSupervisorAccessCode.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/login/CurrentUser.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/shared/access/SignInCheck.h"
#include "session/shared/access/UserRights.h"

ER_DIALOG_OPENER(SupervisorAccessCode)

namespace {

session::DialogKey SupervisorKey()
{
    return session::dialog_openers::SupervisorAccessCode::Key();
}

}  // namespace

void frmSupervisorAccessCode::ForgetApproval()
{
    auto& dialogs = session::App().dialogs(SupervisorKey());
    dialogs.SupervisorEmployeeCode.clear();
    dialogs.ValidationRemarks.clear();
}

frmSupervisorAccessCode::frmSupervisorAccessCode()
{
    setObjectName(QStringLiteral("frmSupervisorAccessCode"));
    setWindowTitle(QStringLiteral("Supervisor Access Code Entry"));

    lblHeading[0] = new QLabel(QStringLiteral("Supervisor Access Code Entry"), this);
    QFont heading = lblHeading[0]->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    lblHeading[0]->setFont(heading);
    lblHeading[1] = new QLabel(QStringLiteral("Please sign in to validate user"), this);

    txtUserID = new QLineEdit(this);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtAccessCode = new QLineEdit(this);
    txtAccessCode->setObjectName(QStringLiteral("txtAccessCode"));
    txtAccessCode->setEchoMode(QLineEdit::Password);
    txtAccessCode->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));

    cmdOption[0] = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOption[1] = new QPushButton(QStringLiteral("&Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption%1").arg(i));
        cmdOption[i]->setAutoDefault(false);
        buttons->addWidget(cmdOption[i]);
        connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("User ID"), txtUserID);
    fields->addRow(QStringLiteral("User Password"), txtAccessCode);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading[0]);
    layout->addWidget(lblHeading[1]);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setMinimumWidth(340);

    keys_ = new modGlobals::SignInKeys(*txtUserID, *txtAccessCode, [this] { Form_Escape(); },
                                       [this] { txtAccessCode_Enter(); });
    keys_->Watch(*cmdOption[0]);
    keys_->Watch(*cmdOption[1]);
    ui::OnEscape(*this, [this] { Form_Escape(); });
}

frmSupervisorAccessCode& frmSupervisorAccessCode::Instance()
{
    return session::FormInstance<frmSupervisorAccessCode>::Get();
}

session::Approval frmSupervisorAccessCode::Ask()
{
    session::Approval answer;
    session::FormInstance<frmSupervisorAccessCode>::ShowModal([&answer](auto& form) {
        form.answer_ = &answer;
        form.Form_Load();
    });
    return answer;
}

void frmSupervisorAccessCode::Form_Load()
{
    ForgetApproval();
    txtUserID->setFocus();
}

void frmSupervisorAccessCode::Form_Escape()
{
    ForgetApproval();
    reject();
}

void frmSupervisorAccessCode::cmdOption_Click(int index)
{
    if (index == 0)
        txtAccessCode_Enter();
    else
        Form_Escape();
}

void frmSupervisorAccessCode::txtAccessCode_Enter()
{
    auto& dialogs = session::App().dialogs(SupervisorKey());
    const QString userId = txtUserID->text().trimmed();
    bool valid = false;
    bool supervisor = false;
    QString storedId;
    const bool asked = modGlobals::Trap([&] {
        valid = modGlobals::ValidateUser(userId, txtAccessCode->text());
        // The approval is the signing-in person's: their own right decides, not the session user's.
        supervisor = valid && modGlobals::HasUserRight(modGlobals::Rights::Supervisor, userId);
        // The rows that record the approval name the supervisor as the server keeps them, not as typed.
        if (supervisor)
            storedId = session::App().session.CurrentUser->StoredUserId(userId);
    });
    dialogs.SupervisorEmployeeCode.clear();
    if (asked && !valid) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), modGlobals::UnauthorizedUserMessage());
    } else if (asked && !supervisor) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Sorry, you don't have supervisory rights."));
    } else if (asked) {
        dialogs.SupervisorEmployeeCode = storedId;
        dialogs.ValidationRemarks = QStringLiteral("Allowed ");
        if (answer_)
            *answer_ = {storedId, QStringLiteral("Allowed ")};
        accept();
        return;
    }
    reject();
}
