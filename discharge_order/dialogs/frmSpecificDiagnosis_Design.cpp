// The diagnosis description dialog's controls and their layout.
#include <QHeaderView>
#include <QTableWidget>

#include "discharge_order/dialogs/DescriptionDialogLayout.h"
#include "discharge_order/dialogs/frmSpecificDiagnosis.h"

void frmSpecificDiagnosis::Design()
{
    setObjectName(QStringLiteral("frmSpecificDiagnosis"));
    setWindowTitle(QStringLiteral("Entry for ICD Description"));
    resize(620, 420);
    auto* layout = new QVBoxLayout(this);
    txtICD = discharge_order::AddCodeLine(*this, *layout, QStringLiteral("ICD CODE : "), QStringLiteral("txtICD"));
    layout->addWidget(new QLabel(QStringLiteral("LIST OF POSSIBLE DESCRIPTIONS FOR FINAL DIAGNOSIS:"), this));
    flxDiagnoses = new QTableWidget(this);
    flxDiagnoses->setObjectName(QStringLiteral("flxDiagnoses"));
    flxDiagnoses->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flxDiagnoses->setSelectionBehavior(QAbstractItemView::SelectRows);
    flxDiagnoses->setSelectionMode(QAbstractItemView::SingleSelection);
    flxDiagnoses->verticalHeader()->setVisible(false);
    flxDiagnoses->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(flxDiagnoses, 1);
    layout->addWidget(new QLabel(QStringLiteral("Double-click the selected item."), this));
    layout->addWidget(new QLabel(QStringLiteral("FINAL DIAGNOSIS:"), this));
    layout->addWidget(new QLabel(QStringLiteral("Note: You may edit description using the text box below."), this));
    txtFinal = new QLineEdit(this);
    txtFinal->setObjectName(QStringLiteral("txtFinal"));
    layout->addWidget(txtFinal);
    discharge_order::AddOkCancel(*this, *layout, cmdOk, cmdCancel);
}
