// The diagnosis description dialog's controls and their layout.
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "discharge_order/frmSpecificDiagnosis.h"

void frmSpecificDiagnosis::Design()
{
    setObjectName(QStringLiteral("frmSpecificDiagnosis"));
    setWindowTitle(QStringLiteral("Entry for ICD Description"));
    resize(620, 420);
    auto* layout = new QVBoxLayout(this);
    auto* codeLine = new QHBoxLayout;
    codeLine->addWidget(new QLabel(QStringLiteral("ICD CODE : "), this));
    txtICD = new QLineEdit(this);
    txtICD->setObjectName(QStringLiteral("txtICD"));
    txtICD->setReadOnly(true);
    txtICD->setMaximumWidth(140);
    codeLine->addWidget(txtICD);
    codeLine->addStretch();
    layout->addLayout(codeLine);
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
