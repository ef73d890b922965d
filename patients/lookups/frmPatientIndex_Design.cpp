// The patient index's controls and their layout; its behaviour is in frmPatientIndex.cpp.
#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "patients/lookups/frmPatientIndex.h"
#include "platform/ui/WindowHelpers.h"
#include "session/shared/GridBinding.h"

namespace {

QLineEdit* Box(QWidget* parent, const QString& name, bool readOnly = true)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    return box;
}

}  // namespace

void frmPatientIndex::BuildControls()
{
    setObjectName(QStringLiteral("frmPatientIndex"));
    setWindowTitle(QStringLiteral("ER Patient Index"));

    auto* header = new QGroupBox(this);
    txtHospNum = Box(header, QStringLiteral("txtHospNum"), false);
    Command1 = modGlobals::CommandButton(QStringLiteral("..."), QStringLiteral("Command1"), header);
    Command1->setFixedWidth(32);
    txtPatientName = Box(header, QStringLiteral("txtPatientName"));
    for (int i = 0; i < 3; ++i)
        txtAddress[i] = Box(header, QStringLiteral("txtAddress(%1)").arg(i));
    txtBirthDate = Box(header, QStringLiteral("txtBirthDate"));
    txtAge = Box(header, QStringLiteral("txtAge"));
    txtSex = Box(header, QStringLiteral("txtSex"));
    txtBloodType = Box(header, QStringLiteral("txtBloodType"));
    txtFileNumber = Box(header, QStringLiteral("txtFileNumber"));
    auto* fields = new QGridLayout(header);
    auto add = [&](int row, int column, const QString& caption, QWidget* control, int span = 1) {
        fields->addWidget(new QLabel(caption, header), row, column);
        fields->addWidget(control, row, column + 1, 1, span);
    };
    auto* number = new QHBoxLayout;
    number->addWidget(txtHospNum);
    number->addWidget(Command1);
    fields->addWidget(new QLabel(QStringLiteral("Hospital No."), header), 0, 0);
    fields->addLayout(number, 0, 1);
    add(0, 2, QStringLiteral("Patient Name"), txtPatientName, 5);
    add(1, 0, QStringLiteral("House/Stree#"), txtAddress[0]);
    add(1, 2, QStringLiteral("Barangay"), txtAddress[1]);
    add(1, 4, QStringLiteral("Town/Province"), txtAddress[2], 3);
    add(2, 0, QStringLiteral("Birth Date"), txtBirthDate);
    add(2, 2, QStringLiteral("Age"), txtAge);
    add(2, 4, QStringLiteral("Sex"), txtSex);
    add(2, 6, QStringLiteral("B.T."), txtBloodType);
    add(3, 0, QStringLiteral("File No."), txtFileNumber);
    fields->setColumnStretch(3, 1);
    fields->setColumnStretch(5, 1);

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
