// The window's controls and their layout.
#include <QAction>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "discharge_order/frmHBPSCaseRate.h"
#include "session/shared/GridBinding.h"

namespace {

QTableWidget* NewGrid(QWidget* parent, const char* name)
{
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(20);
    return grid;
}

// An editor that floats over a grid's cell while it is edited.
QLineEdit* NewOverlay(QTableWidget* grid, const char* name)
{
    auto* editor = new QLineEdit(grid->viewport());
    editor->setObjectName(QLatin1String(name));
    editor->hide();
    return editor;
}

QDateEdit* NewDate(QWidget* parent, const char* name)
{
    auto* date = new QDateEdit(parent);
    date->setObjectName(QLatin1String(name));
    date->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    date->setCalendarPopup(true);
    return date;
}

QTimeEdit* NewTime(QWidget* parent, const char* name)
{
    auto* time = new QTimeEdit(parent);
    time->setObjectName(QLatin1String(name));
    time->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    return time;
}

QLabel* Caption(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

}  // namespace

void frmHBPSCaseRate::Design()
{
    setObjectName(QStringLiteral("frmHBPSCaseRate"));
    setWindowTitle(QStringLiteral("Discharge Order"));
    resize(1180, 860);
    auto* root = new QVBoxLayout(this);

    // The order's dates, the operation, the free texts and, beside them, the billing checklist.
    auto* top = new QHBoxLayout;
    fraDcrInfo = new QGroupBox(QStringLiteral("Discharge Information"), this);
    auto* info = new QGridLayout(fraDcrInfo);
    dtpOrder = NewDate(fraDcrInfo, "dtpOrder");
    dtpOrderTime = NewTime(fraDcrInfo, "dtpOrderTime");
    dtpBill = new QDateTimeEdit(fraDcrInfo);
    dtpBill->setObjectName(QStringLiteral("dtpBill"));
    dtpBill->setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    dtpBill->setCalendarPopup(true);
    optWithOperation[0] = new QRadioButton(QStringLiteral("Yes"), fraDcrInfo);
    optWithOperation[1] = new QRadioButton(QStringLiteral("No"), fraDcrInfo);
    optWithOperation[0]->setObjectName(QStringLiteral("optWithOperation0"));
    optWithOperation[1]->setObjectName(QStringLiteral("optWithOperation1"));
    dtpOperation = NewDate(fraDcrInfo, "dtpOperation");
    dtpOperTime = NewTime(fraDcrInfo, "dtpOperTime");
    txtOperation = new QLineEdit(fraDcrInfo);
    txtOperation->setObjectName(QStringLiteral("txtOperation"));
    txtMedDiagnosis = new QPlainTextEdit(fraDcrInfo);
    txtMedDiagnosis->setObjectName(QStringLiteral("txtMedDiagnosis"));
    txtRemarks = new QPlainTextEdit(fraDcrInfo);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    for (QPlainTextEdit* box : {txtMedDiagnosis, txtRemarks})
        box->setMaximumHeight(48);
    info->addWidget(Caption(QStringLiteral("Date Ordered"), fraDcrInfo), 0, 0);
    info->addWidget(dtpOrder, 0, 1);
    info->addWidget(Caption(QStringLiteral("Time Ordered"), fraDcrInfo), 0, 2);
    info->addWidget(dtpOrderTime, 0, 3);
    info->addWidget(Caption(QStringLiteral("Bill Up To"), fraDcrInfo), 1, 0);
    info->addWidget(dtpBill, 1, 1);
    info->addWidget(Caption(QStringLiteral("With Operation ?"), fraDcrInfo), 1, 2);
    auto* yesNo = new QHBoxLayout;
    yesNo->addWidget(optWithOperation[0]);
    yesNo->addWidget(optWithOperation[1]);
    info->addLayout(yesNo, 1, 3);
    info->addWidget(Caption(QStringLiteral("Operation Date"), fraDcrInfo), 2, 0);
    info->addWidget(dtpOperation, 2, 1);
    info->addWidget(Caption(QStringLiteral("Operation Time"), fraDcrInfo), 2, 2);
    info->addWidget(dtpOperTime, 2, 3);
    info->addWidget(Caption(QStringLiteral("Operation Procedure"), fraDcrInfo), 3, 0);
    info->addWidget(txtOperation, 3, 1, 1, 3);
    info->addWidget(Caption(QStringLiteral("Final Diagnosis"), fraDcrInfo), 4, 0);
    info->addWidget(txtMedDiagnosis, 4, 1, 1, 3);
    info->addWidget(Caption(QStringLiteral("Remarks"), fraDcrInfo), 5, 0);
    info->addWidget(txtRemarks, 5, 1, 1, 3);
    top->addWidget(fraDcrInfo, 3);
    fraCheckList = new QGroupBox(QStringLiteral("Billing Checklist"), this);
    auto* checks = new QVBoxLayout(fraCheckList);
    mshFlexCheckList = NewGrid(fraCheckList, "mshFlexCheckList");
    mshFlexCheckList->horizontalHeader()->setVisible(false);
    checks->addWidget(mshFlexCheckList);
    checks->addWidget(Caption(QStringLiteral("Guideline: Click on the item to Select/Unselect"), fraCheckList));
    auto* checkLegend = new QHBoxLayout;
    checkLegend->addWidget(Caption(QStringLiteral("LEGEND:"), fraCheckList));
    for (const auto& [mark, text] : {std::pair{discharge_order::CheckMark::Checked, "Checked/Done"}, std::pair{discharge_order::CheckMark::Crossed, "Pending"}}) {
        auto* picture = new QLabel(fraCheckList);
        picture->setPixmap(CheckMarkPicture(mark).pixmap(16, 16));
        checkLegend->addWidget(picture);
        checkLegend->addWidget(Caption(QString::fromLatin1(text), fraCheckList));
    }
    checkLegend->addStretch();
    checks->addLayout(checkLegend);
    top->addWidget(fraCheckList, 2);
    root->addLayout(top);

    // The final diagnoses with their case rates and fees.
    fraICD = new QGroupBox(QStringLiteral("Final Diagnosis (ICD-10 / RVS)"), this);
    auto* icd = new QVBoxLayout(fraICD);
    mshflxICD = NewGrid(fraICD, "mshflxICD");
    mshflxICD->setContextMenuPolicy(Qt::CustomContextMenu);
    txtDiagEntry = NewOverlay(mshflxICD, "txtDiagEntry");
    icd->addWidget(mshflxICD);
    auto* totals = new QHBoxLayout;
    totals->addStretch();
    totals->addWidget(Caption(QStringLiteral("Total Hosp. Fee:"), fraICD));
    lblHF = new QLabel(fraICD);
    lblHF->setObjectName(QStringLiteral("lblHF"));
    lblHF->setMinimumWidth(80);
    totals->addWidget(lblHF);
    totals->addWidget(Caption(QStringLiteral("Total Prof. Fee:"), fraICD));
    lblPF = new QLabel(fraICD);
    lblPF->setObjectName(QStringLiteral("lblPF"));
    lblPF->setMinimumWidth(80);
    totals->addWidget(lblPF);
    icd->addLayout(totals);
    mnuPop = new QMenu(this);
    mnuFirstCaseRate = mnuPop->addAction(QStringLiteral("PHIC First Case Rate"));
    mnuSecondCaseRate = mnuPop->addAction(QStringLiteral("PHIC Second Case Rate"));
    mnuUntag = mnuPop->addAction(QStringLiteral("Untag"));
    root->addWidget(fraICD, 3);

    fraOperation = new QGroupBox(QStringLiteral("Operation Information"), this);
    auto* operation = new QVBoxLayout(fraOperation);
    flxRVS = NewGrid(fraOperation, "flxRVS");
    flxRVS->setMaximumHeight(80);
    operation->addWidget(flxRVS);
    txtOREntry = NewOverlay(flxRVS, "txtOREntry");
    root->addWidget(fraOperation);

    // The doctors' fees: the case-rate doctors and the others, or the free text of an order without grids.
    auto* fees = new QHBoxLayout;
    fraGridPF = new QGroupBox(QStringLiteral("Professional Fees"), this);
    auto* pf = new QGridLayout(fraGridPF);
    lblCase1 = Caption(QStringLiteral("Case Rate 1 Doctor:"), fraGridPF);
    lblcase2 = Caption(QStringLiteral("Case Rate 2 Doctor:"), fraGridPF);
    Label13 = Caption(QStringLiteral("Other Doctors:"), fraGridPF);
    Label5 = Caption(QStringLiteral("All amounts must be VAT-inclusive."), fraGridPF);
    flxCaseRate1Dr = NewGrid(fraGridPF, "flxCaseRate1Dr");
    flxCaseRate2Dr = NewGrid(fraGridPF, "flxCaseRate2Dr");
    mshflxPF = NewGrid(fraGridPF, "mshflxPF");
    txtCase1Dr = NewOverlay(flxCaseRate1Dr, "txtCase1Dr");
    txtCase2Dr = NewOverlay(flxCaseRate2Dr, "txtCase2Dr");
    txtEntry = NewOverlay(mshflxPF, "txtEntry");
    pf->addWidget(lblCase1, 0, 0);
    pf->addWidget(lblcase2, 0, 1);
    pf->addWidget(Label13, 0, 2);
    pf->addWidget(flxCaseRate1Dr, 1, 0);
    pf->addWidget(flxCaseRate2Dr, 1, 1);
    pf->addWidget(mshflxPF, 1, 2);
    pf->addWidget(Label5, 2, 0, 1, 3);
    // The roles' legend, filled where roles are shown.
    auto* legend = new QHBoxLayout;
    for (size_t i = 0; i < lblRoles.size(); ++i) {
        lblRoles[i] = new QLabel(fraGridPF);
        lblRoles[i]->setObjectName(QStringLiteral("lblRoles_%1").arg(i));
        lblRoles[i]->hide();
        legend->addWidget(lblRoles[i]);
    }
    legend->addStretch();
    pf->addLayout(legend, 3, 0, 1, 3);
    mnuRolesMenu = new QMenu(QStringLiteral("DoctorClass"), this);
    mnuRoles.append(mnuRolesMenu->addAction(QStringLiteral("Doctor Role")));
    fees->addWidget(fraGridPF);
    fraOldPF = new QGroupBox(QStringLiteral("Professional Fees"), this);
    auto* oldPf = new QVBoxLayout(fraOldPF);
    txtMedicalFees = new QPlainTextEdit(fraOldPF);
    txtMedicalFees->setObjectName(QStringLiteral("txtMedicalFees"));
    oldPf->addWidget(txtMedicalFees);
    fees->addWidget(fraOldPF);
    root->addLayout(fees, 2);

    auto* buttons = new QHBoxLayout;
    cmdAdjustment = new QPushButton(QStringLiteral("Adjustment Slip"), this);
    cmdAdjustment->setObjectName(QStringLiteral("cmdAdjustment"));
    cmdAdjustment->hide();
    cmdResetDoctors = new QPushButton(QStringLiteral("Reset"), this);
    cmdResetDoctors->setObjectName(QStringLiteral("cmdResetDoctors"));
    buttons->addWidget(cmdAdjustment);
    buttons->addWidget(cmdResetDoctors);
    buttons->addStretch();
    const QString captions[3] = {QStringLiteral("&Save"), QStringLiteral("Send Final Discharge Order to Billing"), QStringLiteral("Close")};
    for (int i = 0; i < 3; ++i) {
        Command1[size_t(i)] = new QPushButton(captions[i], this);
        Command1[size_t(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[size_t(i)]->setAutoDefault(false);
    }
    cmdRevoke = new QPushButton(QStringLiteral("Revoke Discharge Order"), this);
    cmdRevoke->setObjectName(QStringLiteral("cmdRevoke"));
    cmdRevoke->setEnabled(false);
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    buttons->addWidget(cmdRevoke);
    buttons->addWidget(Command1[2]);
    root->addLayout(buttons);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    for (size_t i = 0; i < StatusPanels.size(); ++i) {
        StatusPanels[i] = new QLabel(StatusBar1);
        StatusBar1->addWidget(StatusPanels[i], 1);
    }
    root->addWidget(StatusBar1);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
}

void frmHBPSCaseRate::LayOutFeeGrid(QTableWidget& grid, int columns)
{
    grid.clear();
    grid.setColumnCount(columns);
    grid.setRowCount(1);
    grid.setHorizontalHeaderLabels({QStringLiteral("Doctor's ID"), QStringLiteral("Doctor's Name"), QStringLiteral("Amount"), QString()});
    QList<int> widths{1000, 4000, 1000};
    if (columns > 3)
        widths << 0;
    modGlobals::SetColumnWidthsInTwips(grid, widths);
    if (columns > 3)
        grid.setColumnHidden(3, true);
}

void frmHBPSCaseRate::LayOutICDGrid()
{
    mshflxICD->clear();
    mshflxICD->setColumnCount(9);
    mshflxICD->setRowCount(2);
    mshflxICD->setHorizontalHeaderLabels({QString(), QStringLiteral("ICD"), QStringLiteral("RVS Code"), QStringLiteral("Description/Diagnosis"),
                                          QStringLiteral("RUV Pts."), QStringLiteral("Case Rate/Subgroup"), QStringLiteral("Hosp. Fee"),
                                          QStringLiteral("Prof. Fee"), QStringLiteral("Operation Date")});
    modGlobals::SetColumnWidthsInTwips(*mshflxICD, {0, 1000, 1000, 4300, 1000, 4000, 1000, 1000, 2000});
    mshflxICD->setColumnHidden(0, true);
}

void frmHBPSCaseRate::LayOutRVSGrid()
{
    flxRVS->clear();
    flxRVS->setColumnCount(7);
    flxRVS->setRowCount(1);
    flxRVS->setHorizontalHeaderLabels({QStringLiteral("RVS Code"), QStringLiteral("Description"), QStringLiteral("RUV Points"),
                                       QStringLiteral("Operation Date"), QStringLiteral("Hospital Fee"), QStringLiteral("Professional Fee"),
                                       QStringLiteral("Case Rate")});
    modGlobals::SetColumnWidthsInTwips(*flxRVS, {1000, 4000, 1000, 1300, 1200, 1500, 4000});
}
