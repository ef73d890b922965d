// The patient index's controls and their layout; its behaviour is in frmPatientIndex.cpp.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "patients/lookups/frmPatientIndex.h"
#include "platform/ui/WindowHelpers.h"
#include "session/shared/lists/GridBinding.h"

void frmPatientIndex::BuildControls()
{
    setObjectName(QStringLiteral("frmPatientIndex"));
    setWindowTitle(QStringLiteral("ER Patient Index"));

    QGroupBox* header = BuildPersonBoxes(this, {QStringLiteral("Hospital No."), QStringLiteral("Patient Name"), QStringLiteral("House/Stree#"),
                                                QStringLiteral("Birth Date"), QStringLiteral("Age"), QStringLiteral("Sex"),
                                                QStringLiteral("Barangay"), QStringLiteral("Town/Province"), QStringLiteral("File No."),
                                                QStringLiteral("B.T.")});

    Label3 = new QLabel(QStringLiteral("Guideline: Enter Hospital No. or type in the name of the patient "
                                       "(Lastname, FirstName, MiddleName) then press ENTER."),
                        this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Label3->setMinimumHeight(34);

    tabAdmissions = new QTabWidget(this);
    tabAdmissions->setObjectName(QStringLiteral("tabAdmissions"));
    grdAdmissionList = modGlobals::NewListGrid(tabAdmissions, QStringLiteral("grdAdmissionList"));
    grdUpdates = modGlobals::NewListGrid(tabAdmissions, QStringLiteral("grdUpdates"));
    tabAdmissions->addTab(grdAdmissionList, QStringLiteral("&Admission/Discharge"));
    tabAdmissions->addTab(grdUpdates, QStringLiteral("User Updates"));

    cmdRefresh = modGlobals::CommandButton(QStringLiteral("&Refresh"), QStringLiteral("cmdRefresh"), this);
    cmdClose = modGlobals::CommandButton(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);
    mnuPop = new QMenu(this);
    mnuPop->setObjectName(QStringLiteral("mnuPop"));
    mnuMedCert = mnuPop->addAction(QStringLiteral("Medical Certificate"));
    mnuMedCert->setObjectName(QStringLiteral("mnuMedCert"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(Label3);
    layout->addWidget(tabAdmissions, 1);
    layout->addLayout(modGlobals::ButtonRow({cmdRefresh, cmdClose}));
    resize(980, 600);
}
