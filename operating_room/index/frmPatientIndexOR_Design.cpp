// The operation patient index's controls and their layout; its behaviour is in frmPatientIndexOR.cpp.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "operating_room/index/frmPatientIndexOR.h"
#include "platform/ui/WindowHelpers.h"
#include "session/shared/lists/GridBinding.h"

namespace operating_room {

void frmPatientIndexOR::Design()
{
    setObjectName(QStringLiteral("frmPatientIndexOR"));
    setWindowTitle(QStringLiteral("Update Patient Operating Procedure"));

    QGroupBox* header = BuildPersonBoxes(this, {QStringLiteral("Hospital #"), QStringLiteral("Patient Name"), QStringLiteral("House/Street#"),
                                                QStringLiteral("Birth Date"), QStringLiteral("Age"), QStringLiteral("Sex"),
                                                QStringLiteral("Barangay"), QStringLiteral("Town/Province"), QStringLiteral("File #"),
                                                QStringLiteral("B.T.")});
    txtHospNum->setText(QStringLiteral("Hospital #"));
    // The file number is never filled here.
    Label1[8]->hide();
    txtFileNumber->hide();

    Label3 = new QLabel(QStringLiteral("Guideline: Enter hospital # or type in the name of the patient "
                                       "(Lastname, FirstName, MiddleName) then press Enter..."),
                        this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Label3->setMinimumHeight(34);

    tabAdmissions = new QTabWidget(this);
    tabAdmissions->setObjectName(QStringLiteral("tabAdmissions"));
    auto* procedures = new QWidget(tabAdmissions);
    grdAdmissionList = modGlobals::NewListGrid(procedures, QStringLiteral("grdAdmissionList"));
    txtID = new QLineEdit(procedures);
    txtID->setObjectName(QStringLiteral("txtID"));
    txtID->hide();
    auto* list = new QVBoxLayout(procedures);
    list->setContentsMargins(0, 0, 0, 0);
    list->addWidget(grdAdmissionList);
    list->addWidget(txtID);
    grdUpdates = modGlobals::NewListGrid(tabAdmissions, QStringLiteral("grdUpdates"));
    tabAdmissions->addTab(procedures, QStringLiteral("List of Operating Procedures Done"));
    tabAdmissions->addTab(grdUpdates, QStringLiteral("User Updates"));

    cmdNew = modGlobals::CommandButton(QStringLiteral("New Procedure"), QStringLiteral("cmdNew"), this);
    cmdNew->hide();
    cmdRefresh = modGlobals::CommandButton(QStringLiteral("&Refresh"), QStringLiteral("cmdRefresh"), this);
    cmdClose = modGlobals::CommandButton(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(Label3);
    layout->addWidget(tabAdmissions, 1);
    layout->addLayout(modGlobals::ButtonRow({cmdNew, cmdRefresh, cmdClose}));
    resize(980, 560);
}

}  // namespace operating_room
