#include "components/login/frmLogin.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/login/CurrentUser.h"
#include "platform/db/DbError.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"

namespace Quorix_User {

frmLogin::frmLogin(clsCurrentuser& user, Purpose purpose, QWidget* parent)
    : QDialog(parent), user_(user), purpose_(purpose)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(purpose == Purpose::LogIn ? QStringLiteral("Log In") : QStringLiteral("Confirm Access Code"));

    lblHeading = new QLabel(purpose == Purpose::LogIn ? QStringLiteral("Please sign in with your user ID and access code.")
                                                      : QStringLiteral("Please type your access code again."),
                            this);
    txtUserID = new QLineEdit(this);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtUserID->setMaxLength(20);
    txtAccessCode = new QLineEdit(this);
    txtAccessCode->setObjectName(QStringLiteral("txtAccessCode"));
    txtAccessCode->setEchoMode(QLineEdit::Password);
    txtAccessCode->setMaxLength(50);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    if (purpose == Purpose::ConfirmUser) {
        txtUserID->setText(user.EmployeeCode());
        txtUserID->setReadOnly(true);
    }

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("User ID"), txtUserID);
    fields->addRow(QStringLiteral("Access Code"), txtAccessCode);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setMinimumWidth(340);

    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    ui::OnEscape(*this, *cmdCancel);
    (purpose == Purpose::LogIn ? txtUserID : txtAccessCode)->setFocus();
}

void frmLogin::cmdOK_Click()
{
    bool accepted = false;
    try {
        accepted = purpose_ == Purpose::LogIn ? user_.SignIn(txtUserID->text(), txtAccessCode->text())
                                              : user_.CheckAccessCode(user_.EmployeeCode(), txtAccessCode->text());
    } catch (const db::DbError& error) {
        ui::Notify(ui::Icon::Critical, QStringLiteral("Notification"), error.Description());
        reject();
        return;
    }
    txtAccessCode->clear();
    if (accepted) {
        accept();
        return;
    }
    if (purpose_ == Purpose::ConfirmUser) {
        reject();
        return;
    }
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
               QStringLiteral("Invalid user ID or access code, or the user has no access to this department."));
    if (--triesLeft_ == 0) {
        reject();
        return;
    }
    txtAccessCode->setFocus();
}

}  // namespace Quorix_User
