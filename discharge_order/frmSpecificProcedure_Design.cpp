// The procedure description dialog's controls and their layout.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "discharge_order/frmSpecificProcedure.h"

void frmSpecificProcedure::Design()
{
    setObjectName(QStringLiteral("frmSpecificProcedure"));
    setWindowTitle(QStringLiteral("Entry for ICD Description"));
    resize(620, 260);
    auto* layout = new QVBoxLayout(this);
    auto* codeLine = new QHBoxLayout;
    codeLine->addWidget(new QLabel(QStringLiteral("RVS CODE : "), this));
    txtRVS = new QLineEdit(this);
    txtRVS->setObjectName(QStringLiteral("txtRVS"));
    txtRVS->setReadOnly(true);
    txtRVS->setMaximumWidth(140);
    codeLine->addWidget(txtRVS);
    codeLine->addStretch();
    layout->addLayout(codeLine);
    layout->addWidget(new QLabel(QStringLiteral("ORIGINAL RVS DESCRIPTION:"), this));
    txtOriginalProcedure = new QLineEdit(this);
    txtOriginalProcedure->setObjectName(QStringLiteral("txtOriginalProcedure"));
    txtOriginalProcedure->setReadOnly(true);
    layout->addWidget(txtOriginalProcedure);
    layout->addWidget(new QLabel(QStringLiteral("FINAL RVS DESCRIPTION:"), this));
    txtProcedure = new QLineEdit(this);
    txtProcedure->setObjectName(QStringLiteral("txtProcedure"));
    layout->addWidget(txtProcedure);
    layout->addWidget(new QLabel(QStringLiteral("NOTE: Please use description above as your reference for the Final RVS Description."), this));
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
}
