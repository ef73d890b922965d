// The window's loading, the notice's state, its timer and keys, and the order's rows as the grids hold them.
#include "discharge_order/frmHBPSCaseRate.h"

#include <QApplication>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTimer>

#include "components/login/CurrentUser.h"
#include "discharge_order/DischargeNotice.h"
#include "discharge_order/DischargeOrderData.h"
#include "discharge_order/GridCells.h"
#include "platform/db/Connection.h"
#include "platform/ui/GridHelpers.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmCustomMessage.h"
#include "session/settings/DischargeOrderSettings.h"
#include "session/settings/clsParameters.h"

using namespace discharge_order;

namespace {

using Instance = session::FormInstance<frmHBPSCaseRate>;

}  // namespace

frmHBPSCaseRate::frmHBPSCaseRate()
{
    Design();
    Connect();
}

frmHBPSCaseRate::~frmHBPSCaseRate() = default;

void frmHBPSCaseRate::Open(const QString& idNum, const QString& patientName)
{
    Instance::ShowModal([&](frmHBPSCaseRate& window) {
        window.SetIdNum(idNum);
        window.SetPName(patientName);
        modGlobals::Trap([&] { window.Form_Load(); });
    });
}

void frmHBPSCaseRate::SetIdNum(const QString& value)
{
    idNum_ = value.trimmed();
}

void frmHBPSCaseRate::SetPName(const QString& value)
{
    pname_ = value.trimmed();
}

void frmHBPSCaseRate::Connect()
{
    connect(Command1[0], &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Command1_Click(1); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { Command1_Click(2); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(dtpOrder, &QDateEdit::dateChanged, this, [this] { dtpOrder_Validate(); });
    connect(dtpBill, &QDateTimeEdit::dateTimeChanged, this, [this] { dtpBill_Validate(); });
    connect(dtpOperation, &QDateEdit::dateChanged, this, [this] { dtpOperation_Validate(); });
    connect(mshflxICD, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& at) { mshflxICD_MouseDown(at); });
    connect(mshflxICD, &QTableWidget::cellClicked, this, [this](int row, int column) {
        modGlobals::Trap([&] {
            txtDiagEntry->hide();
            if (column != 1 || SendFinalLocked())
                return;
            const QRect cell = mshflxICD->visualItemRect(&CellItem(*mshflxICD, row, column));
            txtDiagEntry->setGeometry(cell);
            txtDiagEntry->setText(Cell(*mshflxICD, row, column));
            txtDiagEntry->show();
            txtDiagEntry->setFocus();
        });
    });
    connect(mshFlexCheckList, &QTableWidget::cellClicked, this, [this](int row, int) { mshFlexCheckList_Click(row); });
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    connect(mnuFirstCaseRate, &QAction::triggered, this, [this] { TagCurrentRow(CaseRateTag::First); });
    connect(mnuSecondCaseRate, &QAction::triggered, this, [this] { TagCurrentRow(CaseRateTag::Second); });
    connect(mnuUntag, &QAction::triggered, this, [this] { TagCurrentRow(CaseRateTag::None); });
    // The fee grids: a click lays the grid's editor over the cell, scrolling puts it away, and what is
    // typed is filtered, copied into the cell and entered with Enter (in eventFilter).
    for (FeeGridKind kind : {FeeGridKind::Others, FeeGridKind::CaseRate1, FeeGridKind::CaseRate2}) {
        QTableWidget& grid = FeeGrid(kind);
        QLineEdit& editor = FeeEditor(kind);
        connect(&grid, &QTableWidget::cellClicked, this, [this, kind] { FeeGridClicked(kind); });
        for (QScrollBar* bar : {grid.verticalScrollBar(), grid.horizontalScrollBar()})
            connect(bar, &QScrollBar::valueChanged, &editor, &QWidget::hide);
        modGlobals::OnKeyPress(editor, [this, kind](int& keyAscii) { FeeEditorKeyPress(kind, keyAscii); });
        connect(&editor, &QLineEdit::textEdited, this, [this, kind] { modGlobals::Trap([&] { FormatFeeAmount(kind); }); });
    }
    connect(cmdResetDoctors, &QPushButton::clicked, this, [this] { cmdResetDoctors_Click(); });
    mshflxPF->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(mshflxPF, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& at) { mshflxPF_MouseDown(at); });
    ConnectFreeTexts();
    connect(cmdRevoke, &QPushButton::clicked, this, [this] { cmdRevoke_Click(); });
    for (QRadioButton* option : optWithOperation)
        connect(option, &QRadioButton::toggled, this, [this] {
            const bool with = optWithOperation[0]->isChecked();
            for (QWidget* box : std::initializer_list<QWidget*>{dtpOperation, dtpOperTime, txtOperation})
                box->setEnabled(with);
        });
}

void frmHBPSCaseRate::Form_Load()
{
    const session::DischargeOrderSettings& settings = session::DischargeOrder();
    session::clsParameters& switches = session::Switches();
    db::Connection& conn = session::Db();
    const bool brlo = AtBrlo();

    Command1[0]->setVisible(settings.ERSaveButtonDischargeOrder);
    cmdRevoke->setEnabled(false);
    cmdAdjustment->setVisible(switches.AdjustmentSlip());
    if (settings.MultipleDxNurseCaseRate) {
        lblCase1->setText(QStringLiteral("Case Rate 1 Doctors:"));
        lblcase2->setText(QStringLiteral("Case Rate 2 Doctors:"));
    }
    fraGridPF->setVisible(settings.ERDOrderCaseRate);
    fraOldPF->setVisible(!settings.ERDOrderCaseRate);
    fraOperation->setVisible(settings.ERDOrderCaseRate);
    if (settings.ERDOrderCaseRate) {
        LayOutFeeGrid(*flxCaseRate1Dr, 3);
        LayOutFeeGrid(*flxCaseRate2Dr, 3);
        LayOutFeeGrid(*mshflxPF, 4);
        LayOutRVSGrid();
        HideEditors();
        LoadProfessionalFees();
    }
    fraICD->setVisible(settings.UseICDNurseDischarge);
    txtMedDiagnosis->setEnabled(!settings.UseICDNurseDischarge);
    if (settings.UseICDNurseDischarge) {
        LayOutICDGrid();
        if (brlo) {
            if (!switches.HBPSSearchRVS()) {
                mshflxICD->setColumnHidden(2, true);
            } else {
                mshflxICD->setHorizontalHeaderItem(3, new QTableWidgetItem(QStringLiteral("ICD Description")));
                mshflxICD->setHorizontalHeaderItem(4, new QTableWidgetItem(QStringLiteral("RVS Description")));
            }
            for (int column = 5; column <= 8; ++column)
                mshflxICD->setColumnHidden(column, true);
        }
        LoadFinalDiagnoses();
        if (!brlo)
            ComputeCaseRateTotals();
    }
    if (settings.RequireNurseMedicalFee)
        for (QGroupBox* frame : {fraGridPF, fraOldPF})
            frame->setStyleSheet(QStringLiteral("QGroupBox::title { color: red; }"));
    if (switches.HideCaseRateOptions()) {
        for (QWidget* hidden : std::initializer_list<QWidget*>{flxCaseRate1Dr, flxCaseRate2Dr, lblCase1, lblcase2, txtCase1Dr, txtCase2Dr, Label5})
            hidden->hide();
        Label13->setText(QStringLiteral("Doctors"));
        if (switches.ShowDoctorRoles())
            LoadDoctorRoles();
    }

    // A doctor validated at the opening codes diagnoses and procedures only.
    const QString validated = session::App().dialogs.ValidatedEmployeeCode.trimmed();
    DoctorEntryMode = switches.HBPSDoctorAccess() && !validated.isEmpty() && data::IsDoctorUser(conn, validated);
    if (!Check_Notice())
        StartNewOrder();
    // After the order's remarks, which a pending remark item fills when they are empty.
    if (switches.HideBillingCheckList())
        fraCheckList->hide();
    else
        LoadBillingCheckList();
    if (switches.HBPSDoctorAccess()) {
        fraICD->setEnabled(DoctorEntryMode);
        if (DoctorEntryMode) {
            Command1[1]->hide();
            cmdRevoke->hide();
            cmdResetDoctors->hide();
            mshflxPF->setEnabled(false);
            fraDcrInfo->setEnabled(false);
            txtRemarks->setReadOnly(true);
        }
    }
    StatusPanels[0]->setText(QStringLiteral("USERID"));
    if (session::App().session.CurrentUser)
        StatusPanels[1]->setText(session::App().session.CurrentUser->EmployeeCode());
    Timer1->start();
}

bool frmHBPSCaseRate::Check_Notice()
{
    db::Connection& conn = session::Db();
    const data::Notice notice = data::CheckDcrNotice(conn, idNum_);
    loaded_ = {notice.Exists, notice.RecordStatus, notice.Noticedate};
    OrderExists = notice.Exists;
    if (!notice.Exists) {
        NoticeState.clear();
        return false;
    }
    NoticeState = notice.RecordStatus;
    const bool gyf = session::App().site.SiteCode == QLatin1String("GYF");
    if (NoticeState == QLatin1String("P")) {
        Command1[1]->setEnabled(false);
        cmdRevoke->setEnabled(false);
        Command1[0]->setEnabled(gyf);
    } else if (NoticeState == QLatin1String("F")) {
        Command1[1]->setEnabled(false);
        cmdRevoke->setEnabled(true);
        Command1[0]->setEnabled(gyf);
        const QString validated = session::App().dialogs.ValidatedEmployeeCode.trimmed();
        if (session::Switches().HBPSDoctorAccess() && !validated.isEmpty() && data::IsDoctorUser(conn, validated)) {
            DoctorEntryMode = true;
            if (!data::PassedTimeLimit(conn, idNum_)) {
                Command1[0]->setEnabled(true);
                Command1[1]->setEnabled(true);
                DoctorAmendmentOpen = true;
            }
        }
    } else if (NoticeState == QLatin1String("R")) {
        Command1[0]->setEnabled(true);
        Command1[1]->setEnabled(false);
        cmdRevoke->setEnabled(false);
    } else {
        Command1[0]->setEnabled(true);
        Command1[1]->setEnabled(true);
    }
    const QSignalBlocker order(dtpOrder), operationDate(dtpOperation), bill(dtpBill);
    const QDateTime now = session::App().session.ServerNow;
    dtpBill->setDateTime(notice.BillUpTo.isValid() ? notice.BillUpTo : now);
    const bool operation = notice.OperationDate.isValid() && !notice.Procedures.trimmed().isEmpty() &&
                           notice.Procedures.trimmed().compare(QLatin1String("NONE"), Qt::CaseInsensitive) != 0;
    optWithOperation[operation ? 0 : 1]->setChecked(true);
    if (notice.OperationDate.isValid()) {
        dtpOperation->setMinimumDate(std::min(dtpOperation->minimumDate(), notice.OperationDate.date()));
        dtpOperation->setDate(notice.OperationDate.date());
        dtpOperTime->setTime(notice.OperationDate.time());
    }
    if (operation)
        txtOperation->setText(notice.Procedures);
    const QDateTime ordered = notice.OrderedDate.isValid() ? notice.OrderedDate : now;
    dtpOrder->setDate(ordered.date());
    dtpOrderTime->setTime(ordered.time());
    txtMedicalFees->setPlainText(notice.MedicalFees);
    txtRemarks->setPlainText(notice.Remarks);
    txtMedDiagnosis->setPlainText(notice.FinalDiagnosis);
    if (NoticeState == QLatin1String("P") || NoticeState == QLatin1String("F"))
        StatusPanels[5]->setText(NoticeDateText(notice.Noticedate));
    return true;
}

void frmHBPSCaseRate::StartNewOrder()
{
    // The limits widen to the visit's first day at the user's first change, not at this one.
    const QSignalBlocker order(dtpOrder), operation(dtpOperation), bill(dtpBill);
    const QDateTime now = session::App().session.ServerNow;
    optWithOperation[1]->setChecked(true);
    for (QWidget* box : std::initializer_list<QWidget*>{dtpOperation, dtpOperTime, txtOperation})
        box->setEnabled(false);
    for (QDateEdit* picker : {dtpOrder, dtpOperation})
        picker->setMinimumDate(now.date());
    dtpBill->setMinimumDate(now.date());
    dtpOperation->setMaximumDate(now.date());
    dtpOrder->setDate(now.date());
    dtpOperation->setDate(now.date());
    dtpBill->setDateTime(now);
    dtpOrderTime->setTime(now.time());
    dtpOperTime->setTime(now.time());
    Command1[0]->setEnabled(true);
    Command1[1]->setEnabled(true);
}

void frmHBPSCaseRate::Timer1_Timer()
{
    if (NoticeState != QLatin1String("Y"))
        return;
    Timer1->stop();
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
               QStringLiteral("The patient`s processing sheet has been forwarded to Billing."));
    reject();
}

QDate frmHBPSCaseRate::AdmissionDay() const
{
    const QDateTime admitted = data::AdmissionDate(session::Db(), idNum_);
    return admitted.isValid() ? admitted.date() : session::App().session.ServerNow.date();
}

void frmHBPSCaseRate::dtpOrder_Validate()
{
    modGlobals::Trap([this] {
        const QSignalBlocker quiet(dtpOrder);
        dtpOrder->setDateRange(AdmissionDay(), session::App().session.ServerNow.date());
    });
}

void frmHBPSCaseRate::dtpBill_Validate()
{
    modGlobals::Trap([this] {
        const QSignalBlocker quiet(dtpBill);
        dtpBill->setMinimumDate(AdmissionDay());
        dtpBill->clearMaximumDateTime();
    });
}

void frmHBPSCaseRate::dtpOperation_Validate()
{
    modGlobals::Trap([this] {
        const QSignalBlocker quiet(dtpOperation);
        dtpOperation->setDateRange(AdmissionDay(), session::App().session.ServerNow.date());
    });
}

void frmHBPSCaseRate::keyPressEvent(QKeyEvent* event)
{
    // Esc does not close the order; Close asks first.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

bool frmHBPSCaseRate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The remarks of an order that may no longer change take no key at all.
    if (watched == txtRemarks && SendFinalLocked())
        return true;
    // The window sees every key before its controls, once: at the control that has the focus (a key a
    // control ignores travels on up to the window, which has already seen it).
    QWidget* focus = QApplication::focusWidget();
    const bool first = focus && isAncestorOf(focus) ? watched == focus : watched == this;
    if (first) {
        Form_KeyDown(key->key(), key->modifiers());
        if (key->key() == Qt::Key_F2)
            return true;
        if (key->text() == QLatin1String("'"))
            return true;
    }
    if (watched == txtDiagEntry && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        txtDiagEntry_KeyDown(Qt::Key_Return);
        return true;
    }
    for (FeeGridKind kind : {FeeGridKind::Others, FeeGridKind::CaseRate1, FeeGridKind::CaseRate2})
        if (watched == &FeeEditor(kind) && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            modGlobals::Trap([&] { EnterDoctor(Qt::Key_Return, kind); });
            return true;
        }
    if (watched == txtOREntry) {
        txtOREntry_KeyDown(key->key());
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmHBPSCaseRate::HideEditors()
{
    for (QLineEdit* editor : {txtEntry, txtCase1Dr, txtCase2Dr, txtDiagEntry})
        editor->hide();
}

bool frmHBPSCaseRate::SendFinalLocked() const
{
    return !Command1[1]->isEnabled();
}

void frmHBPSCaseRate::ShowNotice(const QString& text)
{
    frmCustomMessage message(this);
    message.txtMessage->setPlainText(text);
    ui::RunModal(message);
}
