#include "registration/dialogs/frmRegConfirm.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/WindowHelpers.h"
#include "registration/RegistrationGlobals.h"

frmRegConfirm::frmRegConfirm()
{
    setObjectName(QStringLiteral("frmRegConfirm"));
    setWindowTitle(QStringLiteral("Confirm Registration"));
    registration::Registration().RegistrationConfirmed = false;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("You are about to register patient "), this));
    lblName = new QLabel(this);
    lblName->setObjectName(QStringLiteral("lblName"));
    QFont bold = lblName->font();
    bold.setBold(true);
    lblName->setFont(bold);
    layout->addWidget(lblName);
    cmdContinue = modGlobals::CommandButton(QStringLiteral("&Continue"), QStringLiteral("cmdContinue"), this);
    cmdIgnore = modGlobals::CommandButton(QStringLiteral("C&ancel"), QStringLiteral("cmdIgnore"), this);
    layout->addLayout(modGlobals::ButtonRow({cmdContinue, cmdIgnore}));
    connect(cmdContinue, &QPushButton::clicked, this, &frmRegConfirm::cmdContinue_Click);
    connect(cmdIgnore, &QPushButton::clicked, this, &frmRegConfirm::cmdIgnore_Click);
}

void frmRegConfirm::cmdContinue_Click()
{
    registration::Registration().RegistrationConfirmed = true;
    accept();
}

void frmRegConfirm::cmdIgnore_Click()
{
    registration::Registration().RegistrationConfirmed = false;
    reject();
}
