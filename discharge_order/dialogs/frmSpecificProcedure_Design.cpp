// The procedure description dialog's controls and their layout.
#include "discharge_order/dialogs/DescriptionDialogLayout.h"
#include "discharge_order/dialogs/frmSpecificProcedure.h"

void frmSpecificProcedure::Design()
{
    setObjectName(QStringLiteral("frmSpecificProcedure"));
    setWindowTitle(QStringLiteral("Entry for ICD Description"));
    resize(620, 260);
    auto* layout = new QVBoxLayout(this);
    txtRVS = discharge_order::AddCodeLine(*this, *layout, QStringLiteral("RVS CODE : "), QStringLiteral("txtRVS"));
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
    discharge_order::AddOkCancel(*this, *layout, cmdOk, cmdCancel);
}
