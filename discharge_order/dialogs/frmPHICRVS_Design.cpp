// The RVS search's controls and their layout.
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "discharge_order/dialogs/frmPHICRVS.h"
#include "session/shared/lists/RecordListModel.h"

namespace {

// The descriptions are shown in capitals, as each row is drawn rather than all of them at each search.
QString RVSDescriptionShown(const QString& stored)
{
    return stored.toUpper();
}

}  // namespace

void frmPHICRVS::Design()
{
    setObjectName(QStringLiteral("frmPHICRVS"));
    setWindowTitle(QStringLiteral("PHIC (RVS Code)"));
    resize(900, 480);
    auto* layout = new QGridLayout(this);
    auto* label = new QLabel(QStringLiteral("RVS Code/Description:"), this);
    txtKey = new QLineEdit(this);
    txtKey->setObjectName(QStringLiteral("txtKey"));
    cmdSearch = new QPushButton(QStringLiteral("&Search"), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    mshflexEntry = new QTableView(this);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    // A blank column first, then each match's code, description, unit and the package's two fees.
    rows_ = new session::RecordListModel({{QString(), QString()},
                                          {QStringLiteral("PHIC Code"), QStringLiteral("Code")},
                                          {QStringLiteral("Description"), QStringLiteral("Description"), &RVSDescriptionShown},
                                          {QStringLiteral("Unit"), QStringLiteral("Unit")},
                                          {QStringLiteral("Hosp. Fee"), QStringLiteral("HospitalFee")},
                                          {QStringLiteral("Prof. Fee"), QStringLiteral("ProfessionalFee")}},
                                         mshflexEntry);
    mshflexEntry->setModel(rows_);
    mshflexEntry->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshflexEntry->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshflexEntry->setSelectionMode(QAbstractItemView::SingleSelection);
    mshflexEntry->verticalHeader()->setVisible(false);
    mshflexEntry->verticalHeader()->setDefaultSectionSize(20);
    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Enter in the key box searches; no button takes it as the window's default.
    for (QPushButton* button : {cmdSearch, cmdSelect, cmdClose})
        button->setAutoDefault(false);
    layout->addWidget(label, 0, 0);
    layout->addWidget(txtKey, 0, 1);
    layout->addWidget(cmdSearch, 0, 2);
    layout->addWidget(mshflexEntry, 1, 0, 1, 5);
    layout->addWidget(cmdSelect, 2, 3);
    layout->addWidget(cmdClose, 2, 4);
    layout->setColumnStretch(1, 1);
}
