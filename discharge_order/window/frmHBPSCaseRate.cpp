// The window's loading, the notice's state, its timer and keys, and the order's rows as the grids hold them.
#include "discharge_order/window/frmHBPSCaseRate.h"

#include <QApplication>
#include <QCheckBox>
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
#include "discharge_order/data/DischargeNotice.h"
#include "discharge_order/data/DischargeOrderData.h"
#include "discharge_order/window/GridCells.h"
#include "discharge_order/OrderOpening.h"
#include "platform/db/Connection.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/GridHelpers.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/IdleRun.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmCustomMessage.h"
#include "session/settings/DischargeOrderSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/lists/GridBinding.h"
#include "session/shared/database/ServerClockHelpers.h"

using namespace discharge_order;

namespace {

using frmHBPSCaseRateForm = session::FormInstance<frmHBPSCaseRate>;

// The diagnoses' frame where the operation option takes the case rates' place: 3330 twips.
constexpr int kShortICDFrame = 222;

// The day a date picker holds until it is given one.
const QDate kPickerFirstDate(2000, 1, 1);

// Shows or hides a control; one already as wanted is left alone, since showing a control of a window
// not yet on screen would polish it and lay out its children now, and again when the window shows.
void SetShown(QWidget& control, bool shown)
{
    if (control.isHidden() == shown)
        control.setVisible(shown);
}

}  // namespace

frmHBPSCaseRate::frmHBPSCaseRate()
{
    Design();
    Connect();
}

frmHBPSCaseRate::~frmHBPSCaseRate() = default;

void frmHBPSCaseRate::Open(const session::StayValues& stay, const QString& patientName, const QString& openingUser)
{
    frmHBPSCaseRateForm::ShowModal([&](frmHBPSCaseRate& window) {
        window.SetStay(stay, openingUser);
        window.SetPName(patientName);
        modGlobals::Trap([&] { window.Form_Load(); });
    });
    BuildAhead();
}

void frmHBPSCaseRate::BuildAhead()
{
    session::RunWhenIdle([] { frmHBPSCaseRateForm::Get(); });
}

void frmHBPSCaseRate::SetStay(const session::StayValues& stay, const QString& openingUser)
{
    stay_ = stay;
    openingUser_ = openingUser.trimmed();
    idNum_ = stay.IdNum.trimmed();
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
    // Esc closes the order as Close does, asking first: a stray key loses no work.
    ui::OnEscape(*this, [this] { Command1_Click(2); });
    ui::OnCloseBox(*this, *Command1[2]);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(dtpOrder, &QDateEdit::dateChanged, this, [this] { dtpOrder_Validate(); });
    connect(dtpBill, &QDateTimeEdit::dateTimeChanged, this, [this] { dtpBill_Validate(); });
    connect(dtpOperation, &QDateEdit::dateChanged, this, [this] { dtpOperation_Validate(); });
    connect(mshflxICD, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& at) { mshflxICD_MouseDown(at); });
    connect(mshflxICD, &QTableWidget::cellClicked, this, [this](int row, int column) { mshflxICD_Click(row, column); });
    for (QScrollBar* bar : {mshflxICD->verticalScrollBar(), mshflxICD->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, txtDiagEntry, &QWidget::hide);
    modGlobals::OnKeyPress(*txtDiagEntry, [](int& keyAscii) { keyAscii = modGlobals::UpperCaseKey(keyAscii); });
    connect(txtDiagEntry, &QLineEdit::textEdited, this, [this] { txtDiagEntry_KeyUp(); });
    connect(mshFlexCheckList, &QTableWidget::cellClicked, this, [this](int row, int) { mshFlexCheckList_Click(row); });
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    // The fee grids: a click lays the grid's editor over the cell, scrolling puts it away, and what is
    // typed is filtered, copied into the cell and entered with Enter (in eventFilter).
    for (FeeGridKind kind : {FeeGridKind::Others, FeeGridKind::CaseRate1, FeeGridKind::CaseRate2}) {
        QTableWidget& grid = FeeGrid(kind);
        QLineEdit& editor = FeeEditor(kind);
        connect(&grid, &QTableWidget::cellClicked, this, [this, kind] { FeeGridClicked(kind); });
        for (QScrollBar* bar : {grid.verticalScrollBar(), grid.horizontalScrollBar()})
            connect(bar, &QScrollBar::valueChanged, &editor, [&grid, &editor] { HideFeeEditor(grid, editor); });
        modGlobals::OnKeyPress(editor, [this, kind](int& keyAscii) { FeeEditorKeyPress(kind, keyAscii); });
        connect(&editor, &QLineEdit::textEdited, this, [this, kind] { modGlobals::Trap([&] { FormatFeeAmount(kind); }); });
    }
    connect(cmdResetDoctors, &QPushButton::clicked, this, [this] { cmdResetDoctors_Click(); });
    connect(cmdAdjustment, &QPushButton::clicked, this, [this] { cmdAdjustment_Click(); });
    mshflxPF->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(mshflxPF, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& at) { mshflxPF_MouseDown(at); });
    ConnectFreeTexts();
    connect(cmdRevoke, &QPushButton::clicked, this, [this] { cmdRevoke_Click(); });
    for (QRadioButton* option : optWithOperation)
        connect(option, &QRadioButton::clicked, this, [this] { optWithOperation_Click(); });
    connect(tmrServerDateTime, &QTimer::timeout, this, [this] { tmrServerDateTime_Timer(); });
    connect(cmdCommon, &QPushButton::clicked, this, [this] { cmdCommon_Click(); });
}

void frmHBPSCaseRate::Form_Load()
{
    const session::DischargeOrderSettings& settings = session::DischargeOrder();
    session::clsParameters& switches = session::Switches();
    db::Connection& conn = session::Db();
    const bool brlo = AtBrlo();
    // Whose order this is, in the caption: nothing else in the window names the patient.
    setWindowTitle(IdNum().isEmpty() ? QStringLiteral("Discharge Order")
                                     : QStringLiteral("Discharge Order - %1 (%2)").arg(PName(), IdNum()));

    // The user this opening validated (the chart validates just before it opens the order).
    const QString& validated = openingUser_;
    OpeningInputs in{settings.ERDOrderCaseRate, settings.UseICDNurseDischarge, settings.ERClearFinalDiag, settings.RequireNurseMedicalFee,
                     settings.MultipleDxNurseCaseRate, settings.ERSaveButtonDischargeOrder, settings.IsAutoSavingOfDischargeOrderDateTime,
                     switches.HideBillingCheckList(), switches.HideCaseRateOptions(), switches.ShowDoctorRoles(), switches.HBPSDoctorAccess(),
                     switches.AdjustmentSlip(), false, false};
    in.DoctorUser = in.HBPSDoctorAccess && !validated.isEmpty() && data::IsDoctorUser(conn, validated);
    OpeningLayout layout = LayOutOpening(in);

    unread_.Clear();
    StatusPanels[3]->clear();
    StatusPanels[5]->clear();
    for (QWidget* box : std::initializer_list<QWidget*>{dtpOperation, dtpOperTime, txtOperation})
        box->setEnabled(false);
    SetShown(*Command1[0], layout.SaveShown);
    cmdRevoke->setEnabled(false);
    const QString red = QStringLiteral("QGroupBox::title { color: red; }");
    for (QGroupBox* frame : {fraOldDiagnosis, fraICD})
        frame->setStyleSheet(layout.RedDiagnosisCaptions ? red : QString());
    for (QGroupBox* frame : {fraGridPF, fraOldPF})
        frame->setStyleSheet(layout.RedFeeCaptions ? red : QString());
    lblCase1->setText(layout.CaseRate1Caption);
    lblcase2->setText(layout.CaseRate2Caption);
    SetShown(*fraGridPF, layout.FeeGrids);
    SetShown(*fraOperation, layout.FeeGrids);
    SetShown(*fraOldPF, !layout.FeeGrids);
    if (settings.ERDOrderCaseRate) {
        for (QTableWidget* grid : {flxCaseRate1Dr, flxCaseRate2Dr, mshflxPF})
            StartRows(*grid, 1);
        StartOperationRows(1);
        HideEditors();
        ReadPart(kFeesPart, [this] { LoadProfessionalFees(); });
        if (!brlo)
            LoadPostedOperation();
    } else {
        // Unused, the grids hold no row at all.
        for (QTableWidget* grid : {flxCaseRate1Dr, flxCaseRate2Dr, mshflxPF})
            StartRows(*grid, 0);
        StartOperationRows(0);
    }
    SetShown(*fraICD, layout.DiagnosisGrid);
    SetShown(*fraOldDiagnosis, !layout.DiagnosisGrid);
    if (!settings.UseICDNurseDischarge) {
        // Unused, the grid holds no row at all.
        tags_.clear();
        StartRows(*mshflxICD, 0);
        icdRowsAsBuilt_ = false;
    } else {
        if (!icdRowsAsBuilt_)
            StartRows(*mshflxICD, 2);
        if (brlo) {
            if (!switches.HBPSSearchRVS()) {
                mshflxICD->setColumnHidden(2, true);
            } else {
                mshflxICD->setHorizontalHeaderItem(3, new QTableWidgetItem(QStringLiteral("ICD Description")));
                mshflxICD->setHorizontalHeaderItem(4, new QTableWidgetItem(QStringLiteral("RVS Description")));
            }
            modGlobals::SetColumnWidthsInTwips(*mshflxICD, {0, 1000, 1000, 5750, 5750, 0, 0, 0, 0});
            for (int column = 5; column <= 8; ++column)
                mshflxICD->setColumnHidden(column, true);
        }
        ReadPart(kDiagnosesPart, [this] { LoadFinalDiagnoses(); });
        PlaceICDSearchButtons();
        if (!brlo) {
            ReadPart(kDiagnosesPart, [this] { LoadProcedureCaseRates(); });
            ShowCaseRate1Caption();
            ComputeCaseRateTotals();
        }
    }

    const bool orderOnFile = Check_Notice();
    if (orderOnFile) {
        const QDateTime billing = data::AdmissionBillingDate(conn, IdNum());
        StatusPanels[3]->setText(billing.isValid() ? NoticeDateText(billing) : QString());
    } else {
        StartNewOrder();
    }
    in.OrderOnFile = OrderExists;
    layout = LayOutOpening(in);
    dtpOrder->setEnabled(layout.OrderPickersEnabled);
    dtpOrderTime->setEnabled(layout.OrderPickersEnabled);
    SetShown(*lblAuto, layout.AutoTimeLabel);
    lblAuto->setEnabled(layout.AutoTimeLabel);
    SetShown(*dtpOrderTime, layout.OrderTimeShown);
    if (session::App().session.CurrentUser)
        StatusPanels[1]->setText(session::App().session.CurrentUser->EmployeeCode());
    Timer1->start();

    SetShown(*fraCheckList, layout.CheckList);
    if (layout.CheckList)
        LoadBillingCheckList();
    for (QWidget* caseRate : std::initializer_list<QWidget*>{flxCaseRate1Dr, flxCaseRate2Dr, lblCase1, lblcase2, Label5})
        SetShown(*caseRate, layout.CaseRateGrids);
    if (!layout.CaseRateGrids)
        for (QWidget* editor : std::initializer_list<QWidget*>{txtCase1Dr, txtCase2Dr})
            editor->hide();
    for (QWidget* legend : std::initializer_list<QWidget*>{lblNote, Label7[0], Label7[1], Label7[2], lblTotalPHICLegend, Label12[0], Label12[1], lblHF, lblPF})
        SetShown(*legend, layout.CaseRateLegend);
    Label13->setText(layout.OtherDoctorsCaption);
    SetShown(*fraOperationBRLO, layout.WithOperationArea);
    SetShown(*lblWOperation, layout.WithOperationArea);
    if (layout.WithOperationArea)
        fraICD->setFixedHeight(kShortICDFrame);
    if (layout.LoadRoles)
        LoadDoctorRoles();

    DoctorEntryMode = layout.DoctorMode;
    if (in.HBPSDoctorAccess) {
        fraICD->setEnabled(layout.DiagnosisFrameEnabled);
        SetShown(*Command1[1], layout.SendShown);
        SetShown(*cmdRevoke, layout.RevokeShown);
        SetShown(*cmdResetDoctors, layout.ResetShown);
        mshflxPF->setEnabled(layout.MainFeeGridEnabled);
        txtRemarks->setReadOnly(layout.RemarksLocked);
        fraDcrInfo->setEnabled(layout.DischargeInfoEnabled);
    }
    SetShown(*cmdAdjustment, layout.AdjustmentShown);
    orderTime_.PutInIfShown();
    operationTime_.PutInIfShown();
    // A new order has just read the server's clock: the clock shows that reading instead of a second one.
    if (orderOnFile)
        tmrServerDateTime_Timer();
    else
        ShowServerDateTime();
    tmrServerDateTime->start();
}

void frmHBPSCaseRate::ReadPart(const QString& part, const std::function<void()>& read)
{
    if (!modGlobals::Trap(read))
        unread_.MarkUnread(part);
}

bool frmHBPSCaseRate::PartsWrittenWereRead(bool withCheckList)
{
    QStringList written{kFeesPart, kDiagnosesPart};
    if (withCheckList)
        written << kCheckListPart;
    return !unread_.Refuses(written);
}

bool frmHBPSCaseRate::Check_Notice()
{
    db::Connection& conn = session::Db();
    DoctorAmendmentOpen = false;
    const data::Notice notice = data::CheckDcrNotice(conn, idNum_);
    loaded_ = {notice.Exists, notice.RecordStatus, notice.Noticedate};
    OrderExists = notice.Exists;
    if (!notice.Exists) {
        NoticeState.clear();
        return false;
    }
    NoticeState = notice.RecordStatus;
    const bool gyf = session::App().site.SiteCode == QLatin1String("GYF");
    const bool doctorAccess = session::Switches().HBPSDoctorAccess();
    const QString& validated = openingUser_;
    const bool final = NoticeState == QLatin1String("F");
    const bool doctor = doctorAccess && final && !validated.isEmpty() && data::IsDoctorUser(conn, validated);
    const bool limitPassed = doctor && data::PassedTimeLimit(conn, idNum_);
    const StateButtons buttons = ButtonsForState(NoticeState, true, gyf, doctorAccess, doctor, limitPassed);
    Command1[0]->setEnabled(buttons.Save);
    Command1[1]->setEnabled(buttons.Send);
    cmdRevoke->setEnabled(buttons.Revoke);
    if (doctorAccess && final)
        DoctorEntryMode = buttons.DoctorMode;
    DoctorAmendmentOpen = buttons.DoctorMayAmendFinal;

    const QSignalBlocker order(dtpOrder), operationDate(dtpOperation), bill(dtpBill);
    const QSignalBlocker yes(optWithOperation[0]), no(optWithOperation[1]);
    const QDateTime now = session::App().session.ServerNow;
    // A Null date leaves its picker at the server's date; an operation outside the picker's range widens it.
    dtpBill->setDateTime(notice.BillUpTo.isValid() ? notice.BillUpTo : now);
    const OperationShown operation = OperationOfOrder(notice.OperationDate.isValid(), notice.ProceduresNull, notice.Procedures);
    optWithOperation[operation.WithOperation ? 0 : 1]->setChecked(true);
    for (QWidget* box : std::initializer_list<QWidget*>{dtpOperation, dtpOperTime, txtOperation})
        box->setEnabled(operation.ControlsEnabled);
    ShowOperationTextColour();
    chkNoOperation->setChecked(operation.NoneTicked);
    if (operation.DateShown) {
        dtpOperation->setDateRange(std::min(dtpOperation->minimumDate(), notice.OperationDate.date()),
                                   std::max(dtpOperation->maximumDate(), notice.OperationDate.date()));
        dtpOperation->setDate(notice.OperationDate.date());
        operationTime_.Set(notice.OperationDate.time());
        txtOperation->setText(notice.Procedures);
    } else {
        // Built ahead at today for a new order; an order on file without an operation date keeps the
        // picker's own first date, as it always has.
        dtpOperation->setDate(kPickerFirstDate);
    }
    const QDateTime ordered = notice.OrderedDate.isValid() ? notice.OrderedDate : now;
    dtpOrder->setDate(ordered.date());
    orderTime_.Set(ordered.time());
    txtMedicalFees->setPlainText(notice.MedicalFees);
    txtRemarks->setPlainText(notice.Remarks);
    txtMedDiagnosis->setPlainText(notice.FinalDiagnosis);
    StatusPanels[5]->setText(buttons.NoticeDateShown ? NoticeDateText(notice.Noticedate) : QString());
    return true;
}

void frmHBPSCaseRate::StartNewOrder()
{
    // The limits widen to the visit's first day at the user's first change, not at this one.
    const QSignalBlocker order(dtpOrder), operation(dtpOperation), bill(dtpBill);
    modGlobals::RefreshServerDate();
    const QDateTime now = session::App().session.ServerNow;
    optWithOperation[1]->setChecked(true);
    for (QWidget* box : std::initializer_list<QWidget*>{dtpOperation, dtpOperTime, txtOperation})
        box->setEnabled(false);
    ShowOperationTextColour();
    // The bill's date and time before its limit, so the limit finds it already in range: a picker shows
    // each value it takes, and laying out its text is most of what setting it costs. The order's and the
    // operation's days are today's already (built so ahead); their times wait while their pickers are hidden.
    const QDate today = now.date();
    dtpBill->setDateTime(now);
    dtpBill->setMinimumDate(today);
    dtpOrder->setMinimumDate(today);
    dtpOperation->setDateRange(today, today);
    // A date set anew is formatted again even when it is the same.
    for (QDateEdit* picker : {dtpOrder, dtpOperation})
        if (picker->date() != today)
            picker->setDate(today);
    orderTime_.Hold(now.time());
    operationTime_.Hold(now.time());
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

bool frmHBPSCaseRate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mshflxICD && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
        PositionICDSearchButtons();
    if (event->type() == QEvent::Show)
        for (const HeldPickerTime* time : {&orderTime_, &operationTime_})
            if (time->Holds(watched))
                time->PutIn();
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
