// The window's controls and their layout.
#include <QAction>
#include <QCheckBox>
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

#include "discharge_order/window/frmHBPSCaseRate.h"
#include "platform/ui/ColumnWidths.h"
#include "session/shared/lists/GridBinding.h"

namespace {

template <typename Grid = QTableWidget>
Grid* NewGrid(QWidget* parent, const char* name)
{
    auto* grid = new Grid(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(20);
    return grid;
}

// An editor that floats over a grid's cell while it is edited.
QLineEdit* NewOverlay(QAbstractItemView* grid, const char* name)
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

    // The order's dates and remarks beside the billing checklist (which gives them its place when hidden).
    auto* top = new QHBoxLayout;
    fraDcrInfo = new QGroupBox(QStringLiteral("Discharge Information"), this);
    auto* info = new QGridLayout(fraDcrInfo);
    dtpOrder = NewDate(fraDcrInfo, "dtpOrder");
    // Every opening sets the order's date; starting at today's, as a date picker does, it seldom changes.
    dtpOrder->setDate(QDate::currentDate());
    dtpOrderTime = NewTime(fraDcrInfo, "dtpOrderTime");
    orderTime_.Attach(*dtpOrderTime);
    // A new order shows "Auto" in its place; an opening shows it for an order on file.
    dtpOrderTime->hide();
    lblAuto = new QLabel(QStringLiteral(" Auto (Server Time)"), fraDcrInfo);
    lblAuto->setObjectName(QStringLiteral("lblAuto"));
    dtpBill = new QDateTimeEdit(fraDcrInfo);
    dtpBill->setObjectName(QStringLiteral("dtpBill"));
    dtpBill->setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    dtpBill->setCalendarPopup(true);
    // Every opening sets the bill's date and time; given one now, the picker has laid out a text of its
    // form before, and an opening only lays out the new one.
    dtpBill->setDateTime(QDateTime::currentDateTime());
    info->addWidget(Caption(QStringLiteral("Date Ordered"), fraDcrInfo), 0, 0);
    info->addWidget(dtpOrder, 0, 1);
    info->addWidget(Caption(QStringLiteral("Time Ordered"), fraDcrInfo), 1, 0);
    auto* orderTime = new QHBoxLayout;
    orderTime->addWidget(dtpOrderTime);
    orderTime->addWidget(lblAuto);
    info->addLayout(orderTime, 1, 1);
    info->addWidget(Caption(QStringLiteral("Bill Up To"), fraDcrInfo), 2, 0);
    info->addWidget(dtpBill, 2, 1);
    top->addWidget(fraDcrInfo, 2);
    fraRemarks = new QGroupBox(QStringLiteral("Remarks"), this);
    auto* remarks = new QVBoxLayout(fraRemarks);
    txtRemarks = new QPlainTextEdit(fraRemarks);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    remarks->addWidget(txtRemarks);
    top->addWidget(fraRemarks, 2);
    fraCheckList = new QGroupBox(QStringLiteral("Billing Checklist"), this);
    auto* checks = new QVBoxLayout(fraCheckList);
    mshFlexCheckList = NewGrid(fraCheckList, "mshFlexCheckList");
    mshFlexCheckList->horizontalHeader()->setVisible(false);
    LayOutCheckList();
    // Closed to entry until the opening finds the site allows it.
    mshFlexCheckList->setEnabled(false);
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
    top->addWidget(fraCheckList, 3);
    for (QGroupBox* frame : {fraDcrInfo, fraRemarks, fraCheckList})
        frame->setMaximumHeight(190);
    root->addLayout(top);

    // The free-text diagnosis of a hospital that does not code its diagnoses.
    fraOldDiagnosis = new QGroupBox(QStringLiteral("Final Diagnosis"), this);
    auto* oldDiagnosis = new QVBoxLayout(fraOldDiagnosis);
    txtMedDiagnosis = new QPlainTextEdit(fraOldDiagnosis);
    txtMedDiagnosis->setObjectName(QStringLiteral("txtMedDiagnosis"));
    txtMedDiagnosis->setMaximumHeight(60);
    oldDiagnosis->addWidget(txtMedDiagnosis);
    root->addWidget(fraOldDiagnosis);
    // The free-text frames start hidden, as most openings leave them (coded diagnoses, fee grids), so an
    // opening changes only what differs.
    fraOldDiagnosis->hide();

    // The final diagnoses with their case rates and fees.
    fraICD = new QGroupBox(QStringLiteral("Final Diagnosis (ICD)"), this);
    auto* icd = new QVBoxLayout(fraICD);
    mshflxICD = NewGrid(fraICD, "mshflxICD");
    mshflxICD->setContextMenuPolicy(Qt::CustomContextMenu);
    // The margin beside the rows holds the search buttons.
    mshflxICD->verticalHeader()->setVisible(true);
    mshflxICD->verticalHeader()->setFixedWidth(kSearchButtonWidth);
    txtDiagEntry = NewOverlay(mshflxICD, "txtDiagEntry");
    icd->addWidget(mshflxICD);
    auto* totals = new QHBoxLayout;
    cmdCommon = new QPushButton(QStringLiteral("Common ICD10"), fraICD);
    cmdCommon->setObjectName(QStringLiteral("cmdCommon"));
    totals->addWidget(cmdCommon);
    // The tags' legend, in the rows' own colours.
    Label7[0] = Caption(QStringLiteral("LEGEND:"), fraICD);
    Label7[1] = Caption(QStringLiteral("           PHIC First Case Rate"), fraICD);
    Label7[2] = Caption(QStringLiteral("           PHIC Second Case Rate"), fraICD);
    Label7[1]->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192);"));
    Label7[2]->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 255);"));
    for (QLabel* legend : Label7)
        totals->addWidget(legend);
    totals->addStretch();
    lblTotalPHICLegend = Caption(QStringLiteral("Total PhilHealth Benefit"), fraICD);
    totals->addWidget(lblTotalPHICLegend);
    Label12[0] = Caption(QStringLiteral("Total Hospital Fee      :"), fraICD);
    totals->addWidget(Label12[0]);
    lblHF = new QLabel(fraICD);
    lblHF->setObjectName(QStringLiteral("lblHF"));
    lblHF->setMinimumWidth(70);
    totals->addWidget(lblHF);
    Label12[1] = Caption(QStringLiteral("Total Professional Fee :"), fraICD);
    totals->addWidget(Label12[1]);
    lblPF = new QLabel(fraICD);
    lblPF->setObjectName(QStringLiteral("lblPF"));
    lblPF->setMinimumWidth(70);
    totals->addWidget(lblPF);
    icd->addLayout(totals);
    lblNote = Caption(QStringLiteral("NOTE: Right-click on diagnosis to tag as PHIC First Case Rate or Second Case Rate."), fraICD);
    icd->addWidget(lblNote);
    mnuPop = new QMenu(this);
    mnuFirstCaseRate = mnuPop->addAction(QStringLiteral("PHIC First Case Rate"));
    mnuSecondCaseRate = mnuPop->addAction(QStringLiteral("PHIC Second Case Rate"));
    mnuUntag = mnuPop->addAction(QStringLiteral("Untag"));
    mnuEditICD = mnuPop->addAction(QStringLiteral("Edit ICD Description"));
    mnuEditRVS = mnuPop->addAction(QStringLiteral("Edit RVS Description"));
    root->addWidget(fraICD, 3);

    fraOperation = new QGroupBox(QStringLiteral("Operation Information"), this);
    auto* operation = new QVBoxLayout(fraOperation);
    flxRVS = NewGrid<QTableView>(fraOperation, "flxRVS");
    flxRVS->setMaximumHeight(80);
    operation->addWidget(flxRVS);
    txtOREntry = NewOverlay(flxRVS, "txtOREntry");
    root->addWidget(fraOperation);

    // Whether there was an operation, where the case-rate options are hidden.
    fraOperationBRLO = new QGroupBox(this);
    fraOperationBRLO->setObjectName(QStringLiteral("fraOperationBRLO"));
    auto* withOperation = new QHBoxLayout(fraOperationBRLO);
    lblWOperation = Caption(QStringLiteral("With Operation?"), fraOperationBRLO);
    optWithOperation[0] = new QRadioButton(QStringLiteral("Yes"), fraOperationBRLO);
    optWithOperation[1] = new QRadioButton(QStringLiteral("No"), fraOperationBRLO);
    optWithOperation[0]->setObjectName(QStringLiteral("optWithOperation0"));
    optWithOperation[1]->setObjectName(QStringLiteral("optWithOperation1"));
    optWithOperation[1]->setChecked(true);
    chkNoOperation = new QCheckBox(QStringLiteral("NONE"), fraOperationBRLO);
    chkNoOperation->setObjectName(QStringLiteral("chkNoOperation"));
    txtOperation = new QLineEdit(fraOperationBRLO);
    txtOperation->setObjectName(QStringLiteral("txtOperation"));
    txtOperation->setEnabled(false);
    ShowOperationTextColour();
    dtpOperation = NewDate(fraOperationBRLO, "dtpOperation");
    // A new order's operation day is today, as the order's is.
    dtpOperation->setDate(QDate::currentDate());
    dtpOperTime = NewTime(fraOperationBRLO, "dtpOperTime");
    operationTime_.Attach(*dtpOperTime);
    // Closed until the order states an operation, as every opening starts them.
    dtpOperation->setEnabled(false);
    dtpOperTime->setEnabled(false);
    withOperation->addWidget(lblWOperation);
    withOperation->addWidget(optWithOperation[0]);
    withOperation->addWidget(optWithOperation[1]);
    withOperation->addWidget(chkNoOperation);
    withOperation->addWidget(Caption(QStringLiteral("Operation Procedure "), fraOperationBRLO));
    withOperation->addWidget(txtOperation, 1);
    withOperation->addWidget(Caption(QStringLiteral("Operation Date"), fraOperationBRLO));
    withOperation->addWidget(dtpOperation);
    withOperation->addWidget(Caption(QStringLiteral("Operation Time"), fraOperationBRLO));
    withOperation->addWidget(dtpOperTime);
    fraOperationBRLO->hide();
    lblWOperation->hide();
    root->addWidget(fraOperationBRLO);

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
    fraOldPF->hide();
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

    lblServerDateTime = new QLabel(this);
    lblServerDateTime->setObjectName(QStringLiteral("lblServerDateTime"));
    root->addWidget(lblServerDateTime);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    for (size_t i = 0; i < StatusPanels.size(); ++i) {
        StatusPanels[i] = new QLabel(StatusBar1);
        StatusBar1->addWidget(StatusPanels[i], 1);
    }
    // The panels' captions are every opening's; a label given its own text again does nothing.
    StatusPanels[0]->setText(QStringLiteral("USERID"));
    StatusPanels[2]->setText(QStringLiteral("BILLING DATE"));
    StatusPanels[4]->setText(QStringLiteral("NOTICE DATE"));
    root->addWidget(StatusBar1);

    // The grids' columns and headers, and the search buttons beside the diagnoses, are the window's own:
    // an opening only fills rows, and a window built ahead of its opening has them ready.
    LayOutFeeGrid(*flxCaseRate1Dr, 3);
    LayOutFeeGrid(*flxCaseRate2Dr, 3);
    LayOutFeeGrid(*mshflxPF, 4);
    LayOutRVSGrid();
    LayOutICDGrid();
    AddICDSearchButtons();

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    tmrServerDateTime = new QTimer(this);
    tmrServerDateTime->setInterval(1000);
}

void frmHBPSCaseRate::LayOutFeeGrid(QTableWidget& grid, int columns)
{
    grid.setColumnCount(columns);
    grid.setHorizontalHeaderLabels({QStringLiteral("Doctor's ID"), QStringLiteral("Doctor's Name"), QStringLiteral("Amount"), QString()});
    QList<int> widths{1000, 4000, 1000};
    if (columns > 3)
        widths << 0;
    modGlobals::SetColumnWidthsInTwips(grid, widths);
    if (columns > 3)
        grid.setColumnHidden(3, true);
    // Where the window is narrow (a grid a third of a 1024-pixel screen), the name gives way to the amount.
    modGlobals::GiveWayToOtherColumns(grid, 1);
    // The blank row an opening starts the grid with, made while the window is built ahead.
    grid.setRowCount(1);
}

void frmHBPSCaseRate::LayOutICDGrid()
{
    mshflxICD->setColumnCount(9);
    mshflxICD->setHorizontalHeaderLabels({QString(), QStringLiteral("ICD"), QStringLiteral("RVS Code"), QStringLiteral("Description/Diagnosis"),
                                          QStringLiteral("RUV Pts."), QStringLiteral("Case Rate/Subgroup"), QStringLiteral("Hosp. Fee"),
                                          QStringLiteral("Prof. Fee"), QStringLiteral("Operation Date")});
    modGlobals::SetColumnWidthsInTwips(*mshflxICD, {0, 1000, 1000, 4300, 1000, 4000, 1000, 1000, 2000});
    mshflxICD->setColumnHidden(0, true);
    EnsureICDRow(kICDRows - 1);
    icdRowsAsBuilt_ = true;
}

void frmHBPSCaseRate::LayOutRVSGrid()
{
    OperationRows = new session::RecordListModel(OperationColumns(), flxRVS);
    OperationRows->Bind({}, 1);
    flxRVS->setModel(OperationRows);
    modGlobals::SetColumnWidthsInTwips(*flxRVS, {1000, 4000, 1000, 1300, 1200, 1500, 4000});
}

void frmHBPSCaseRate::StartRows(QTableWidget& grid, int rows)
{
    // Rows added cost the grid's views more than a look at its cells: a grid that is already so is left.
    bool blank = grid.rowCount() == rows;
    for (int row = 0; blank && row < rows; ++row)
        for (int column = 0; blank && column < grid.columnCount(); ++column)
            blank = !grid.item(row, column);
    if (blank)
        return;
    grid.setRowCount(0);
    grid.setRowCount(rows);
}

void frmHBPSCaseRate::StartOperationRows(int rows)
{
    if (OperationRows->DataRows() == 0 && OperationRows->rowCount() == rows && !OperationRows->AnyTyped())
        return;
    OperationRows->Bind({}, rows);
}
