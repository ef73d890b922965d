// The plain discharge order: its loading and state, the pickers' limits, Send and Revoke.
#include "discharge_order/plain/frmHBPS.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>

#include "components/login/CurrentUser.h"
#include "components/personfinder/PersonFinder.h"
#include "discharge_order/dialogs/DescriptionKeys.h"
#include "discharge_order/data/DischargeNotice.h"
#include "discharge_order/data/DischargeOrderData.h"
#include "discharge_order/data/DischargeOrderRevocation.h"
#include "discharge_order/OrderGuard.h"
#include "discharge_order/plain/PlainOrderSend.h"
#include "platform/db/Connection.h"
#include "receivables/frmAdjustmentSlip.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/lookups/OwnRecords.h"
#include "session/settings/clsParameters.h"
#include "platform/ui/FormConstants.h"

using namespace discharge_order;

namespace {

using ui::kNotification;


}  // namespace

frmHBPS::frmHBPS()
{
    Design();
    Connect();
}

void frmHBPS::Open(const session::StayValues& stay, const QString& patientName)
{
    session::FormInstance<frmHBPS>::ShowModal([&](frmHBPS& window) { modGlobals::Trap([&] { window.Form_Load(stay.IdNum, patientName); }); });
}

PersonFinder::clsPatientSearch& frmHBPS::Search()
{
    if (!search_)
        search_ = session::NewPatientSearch();
    return *search_;
}

void frmHBPS::Connect()
{
    connect(Command1[1], &QPushButton::clicked, this, [this] { Command1_Click(1); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { Command1_Click(2); });
    connect(cmdRevoke, &QPushButton::clicked, this, [this] { cmdRevoke_Click(); });
    connect(cmdAdjustment, &QPushButton::clicked, this, [this] { modGlobals::Trap([this] { receivables::frmAdjustmentSlip::Show(pname_, idNum_); }); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(optWithOperation[0], &QRadioButton::clicked, this, [this] { optWithOperation_Click(0); });
    connect(optWithOperation[1], &QRadioButton::clicked, this, [this] { optWithOperation_Click(1); });
    for (QDateEdit* picker : {dtpOrder, dtpBillDate, dtpOperation})
        connect(picker, &QDateEdit::dateChanged, this, [this] { modGlobals::Trap([this] { ApplyDateLimits(); }); });
    // Typed texts are capitals, and an apostrophe a backquote.
    for (QWidget* box : std::initializer_list<QWidget*>{txtMedDiagnosis, txtMedicalFees, txtOperation, txtRemarks})
        modGlobals::OnKeyPress(*box, [](int& keyAscii) { FreeTextKey(keyAscii); });
}

void frmHBPS::EnableOperation(bool enabled)
{
    for (QWidget* box : std::initializer_list<QWidget*>{txtOperation, dtpOperation, dtpOperTime})
        box->setEnabled(enabled);
}

void frmHBPS::Form_Load(const QString& idNum, const QString& patientName)
{
    idNum_ = idNum.trimmed();
    pname_ = patientName;
    StatusPanels[3]->clear();
    StatusPanels[5]->clear();
    EnableOperation(false);
    PatientKind = PersonFinder::PatientTypeOf(idNum_);
    if (Check_Notice()) {
        modGlobals::Trap([this] { ShowBillingDate(); });
    } else {
        const QSignalBlocker order(dtpOrder), bill(dtpBillDate), operation(dtpOperation);
        optWithOperation[1]->setChecked(true);
        const QDateTime now = session::Db().ServerNow();
        session::App().session.ServerNow = now;
        for (QDateEdit* picker : {dtpOrder, dtpBillDate, dtpOperation})
            picker->setMinimumDate(now.date());
        dtpOperation->setMaximumDate(now.date());
        for (QDateEdit* picker : {dtpOrder, dtpBillDate, dtpOperation})
            picker->setDate(now.date());
        for (QTimeEdit* picker : {dtpOrderTime, dtpBillTime, dtpOperTime})
            picker->setTime(now.time());
        modGlobals::Trap([this] { FillFromAdmissionHistory(); });
    }
    if (const auto& user = session::App().session.CurrentUser)
        StatusPanels[1]->setText(user->EmployeeCode());
    Timer1->start(1000);
    cmdAdjustment->setVisible(session::Switches().AdjustmentSlip());
}

void frmHBPS::ShowBillingDate()
{
    // Read now: billing may have closed the account since the chart loaded it.
    PersonFinder::clsPatientSearch& search = Search();
    QDateTime billing;
    if (PatientKind == QLatin1String("I")) {
        if (search.ValidateAdmission(idNum_))
            billing = search.Admission.BillingDate;
    } else if (search.PatientClass.clsOutPatient.OpenOutPatient(idNum_)) {
        billing = search.PatientClass.clsOutPatient.BillingDate;
    }
    StatusPanels[3]->setText(billing.isValid() ? NoticeDateText(billing) : QString());
}

void frmHBPS::FillFromAdmissionHistory()
{
    // A new order of an in-patient starts from what the admission's history already states; a visit's
    // order starts empty.
    txtMedDiagnosis->clear();
    txtOperation->clear();
    if (PatientKind != QLatin1String("I") || !Search().ValidateAdmission(idNum_))
        return;
    txtMedDiagnosis->setPlainText(Search().Admission.History.FinalDiagnosis);
    txtOperation->setText(Search().Admission.History.Procedures);
}

bool frmHBPS::Check_Notice()
{
    data::Notice notice;
    unread_.Clear();
    if (!unread_.Read(QStringLiteral("Discharge Order"), [&] { notice = data::CheckDcrNotice(session::Db(), idNum_); }) || !notice.Exists) {
        loaded_ = {};
        return false;
    }
    loaded_ = {notice.Exists, notice.RecordStatus, notice.Noticedate};
    const QString state = notice.RecordStatus.trimmed();
    // Sending again stays open but while billing holds the order ("P") or it was refused back ("R"); only
    // an order sent final can be revoked.
    Command1[1]->setEnabled(state != QLatin1String("P") && state != QLatin1String("R"));
    cmdRevoke->setEnabled(state == QLatin1String("F"));
    ApplyDateLimits();
    const QSignalBlocker order(dtpOrder), bill(dtpBillDate), operation(dtpOperation);
    dtpBillDate->setDate(notice.BillUpTo.date());
    dtpBillTime->setTime(notice.BillUpTo.time());
    const bool withOperation = notice.OperationDate.isValid();
    optWithOperation[withOperation ? 0 : 1]->setChecked(true);
    EnableOperation(withOperation);
    if (withOperation) {
        dtpOperation->setDate(notice.OperationDate.date());
        dtpOperTime->setTime(notice.OperationDate.time());
        txtOperation->setText(notice.Procedures);
    }
    dtpOrder->setDate(notice.OrderedDate.date());
    dtpOrderTime->setTime(notice.OrderedDate.time());
    txtMedicalFees->setPlainText(notice.MedicalFees);
    txtRemarks->setPlainText(notice.Remarks);
    txtMedDiagnosis->setPlainText(notice.FinalDiagnosis);
    StatusPanels[5]->setText(state == QLatin1String("P") || state == QLatin1String("F") ? NoticeDateText(notice.Noticedate) : QString());
    NoticeState = notice.RecordStatus.isEmpty() ? QStringLiteral(" ") : notice.RecordStatus;
    return true;
}

void frmHBPS::ApplyDateLimits()
{
    const QDateTime admitted = data::AdmissionDate(session::Db(), idNum_);
    const QDate first = admitted.isValid() ? admitted.date() : session::App().session.ServerNow.date();
    const QDate today = session::App().session.ServerNow.date();
    const QSignalBlocker order(dtpOrder), bill(dtpBillDate), operation(dtpOperation);
    dtpOrder->setDateRange(first, std::max(first, today));
    dtpOperation->setDateRange(first, std::max(first, today));
    dtpBillDate->setMinimumDate(first);
    dtpBillDate->clearMaximumDate();
}

void frmHBPS::optWithOperation_Click(int index)
{
    EnableOperation(index == 0);
    modGlobals::Trap([this] { ApplyDateLimits(); });
}

void frmHBPS::Command1_Click(int index)
{
    if (index == 2) {
        reject();
        return;
    }
    if (index != 1)
        return;
    if (unread_.Refuses())
        return;
    PlainOrder order;
    order.IdNum = idNum_;
    order.PName = pname_;
    order.PatientType = PatientKind;
    order.Ordered = QDateTime(dtpOrder->date(), dtpOrderTime->time());
    order.BillUpTo = QDateTime(dtpBillDate->date(), dtpBillTime->time());
    order.Operation = QDateTime(dtpOperation->date(), dtpOperTime->time());
    order.Diagnosis = txtMedDiagnosis->toPlainText();
    order.WithOperation = optWithOperation[0]->isChecked();
    order.OperationText = txtOperation->text();
    order.MedicalFees = txtMedicalFees->toPlainText();
    order.Remarks = txtRemarks->toPlainText();
    order.Loaded = loaded_;
    order.AddERFee = session::Switches().ERFeeOnDCRNotice();
    order.Guard = OrderGuard(idNum_);
    // A box the server cannot keep is named before anyone is asked to sign.
    if (!modGlobals::SavedBoxesFit(NoticeBoxes(PlainNoticeArguments(order, {}))))
        return;
    const session::Signer signer = frmTransaction_UserValidation::Ask();
    if (!signer)
        return;
    order.ValidatedEmployeeCode = signer.EmployeeCode;
    try {
        SendPlainOrder(session::Db(), order);
    } catch (const modGlobals::VisitRefused& refused) {
        // The stay changed at another workstation since the window opened: nothing was sent, the order stays.
        refused.Show();
        return;
    } catch (const OrderRefused& refused) {
        ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"), refused.Text());
        return;
    } catch (const std::exception& error) {
        ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"),
                   QStringLiteral("Error while saving Discharge Order. \n\n") + modGlobals::ErrorDescription(error));
        return;
    }
    ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Discharge order successfully saved"));
    accept();
}

void frmHBPS::cmdRevoke_Click()
{
    modGlobals::Trap([this] {
        if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                       QStringLiteral("Are you sure you want to revoke the Discharge Order?")) != ui::Button::Yes)
            return;
        const session::Signer signer = frmTransaction_UserValidation::AskToCancel();
        if (!signer)
            return;
        // The reason goes to billing: one its column cannot keep, or holding a damaged character, is named,
        // and nothing is revoked.
        if (!modGlobals::SavedBoxesFit(RevocationReasonBoxes(signer.Remarks)))
            return;
        // This window keeps no coded data: nothing is deleted, whatever the site keeps.
        const RevocationRecord record{idNum_, signer.EmployeeCode, signer.Remarks, loaded_};
        try {
            RevokeDischargeOrder(session::Db(), record);
        } catch (const OrderRefused& refused) {
            ui::Notify(ui::Icon::Critical, kNotification, refused.Text());
            return;
        }
        ui::Notify(ui::Icon::Warning, kNotification, QStringLiteral("Discharge order was successfully revoked."));
        accept();
    });
}

void frmHBPS::Timer1_Timer()
{
    if (NoticeState != QLatin1String("Y"))
        return;
    Timer1->stop();
    ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("The patient`s Processing Sheet has been forwarded to Billing."));
    reject();
}
