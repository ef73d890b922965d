// The three buttons: Save, Send Final and Close; F2's one-time waiver of the 24-hour stay rule.
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <stdexcept>

#include "components/login/CurrentUser.h"
#include "components/classes/PhilHealthCF4.h"
#include "components/personfinder/Values.h"
#include "discharge_order/data/DischargeNotice.h"
#include "discharge_order/data/DischargeOrderData.h"
#include "discharge_order/window/GridCells.h"
#include "discharge_order/OrderGuard.h"
#include "discharge_order/OrderOpening.h"
#include "discharge_order/OrderLinks.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/settings/DischargeOrderSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/database/StationLog.h"
#include "platform/ui/FormConstants.h"

using namespace discharge_order;

namespace {

using ui::kNotification;

// The validation dialog for this action alone: its answer, empty when nobody signed in.
QString Validated()
{
    return frmTransaction_UserValidation::Ask().EmployeeCode;
}

// The order's typed boxes, as the notice would carry them: a box the server cannot keep is named before
// anyone is asked to sign.
bool NoticeBoxesFit(const DischargeOrderRecord& unsignedRecord)
{
    return modGlobals::SavedBoxesFit(NoticeBoxes(NoticeArguments(unsignedRecord.Notice, {})));
}

}  // namespace

void frmHBPSCaseRate::Command1_Click(int index)
{
    modGlobals::Trap([&] {
        // A code typed over a row's code and not entered would leave the row without the code it shows.
        if ((index == 0 || index == 1) && !TypedCodeEntered())
            return;
        if ((index == 0 || index == 1) && !PartsWrittenWereRead(index == 1))
            return;
        HideEditors();
        switch (index) {
        case 0: Save(); break;
        case 1: SendFinal(); break;
        case 2:
            if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                           QStringLiteral("Are you sure you want to leave this form?")) == ui::Button::Yes)
                reject();
            break;
        default: break;
        }
    });
}

void frmHBPSCaseRate::Form_KeyDown(int keyCode, Qt::KeyboardModifiers)
{
    if (keyCode != Qt::Key_F2) {
        OneDayStayOverride = false;
        return;
    }
    OneDayStayOverride = false;
    if (!session::DischargeOrder().PHICOneDay)
        return;
    modGlobals::Trap([&] {
        const QString user = Validated();
        OneDayStayOverride = !user.isEmpty();
        modGlobals::WriteStationLog(IdNum(),
                                    QStringLiteral("ALLOW DISCHARGE PHIC PATIENT LESS THAN ONE DAY STAY: ") +
                                        (OneDayStayOverride ? QStringLiteral("ALLOWED") : QStringLiteral("DENIED")),
                                    user, session::App().session.StationCode);
        if (!OneDayStayOverride)
            return;
        if (ui::MsgBox(ui::Icon::Warning, ui::Buttons::YesNo, QStringLiteral("Important Message"),
                       QStringLiteral("Using this feature will allow you to discharge PhilHealth or non-PhilHealth patients. \n"
                                      "PhilHealth requires that patients be confined for at least 24 hours in order to avail PhilHealth "
                                      "benefits.\n\nPlease verify first from the patient if he/she has PhilHealth benefits before "
                                      "discharging.\n\nTo proceed, click Yes. You will have to provide again your login information for "
                                      "verification."),
                       ui::DefaultButton::Second) == ui::Button::Yes)
            Command1_Click(1);
        else
            OneDayStayOverride = false;
    });
}

QString frmHBPSCaseRate::ValidateUntilUser(const QString& question)
{
    for (;;) {
        const session::Signer signer = frmTransaction_UserValidation::Ask();
        if (signer)
            return signer.EmployeeCode;
        // Left with Esc: the nurse gave the save up, she typed nothing wrong.
        if (signer.Cancelled)
            return {};
        if (ui::MsgBox(ui::Icon::Information, ui::Buttons::YesNo, kNotification, question) != ui::Button::Yes)
            return {};
    }
}

DischargeOrderRecord frmHBPSCaseRate::Record(const QString& mode, const QString& validatedUser) const
{
    const session::DischargeOrderSettings& settings = session::DischargeOrder();
    DischargeOrderRecord record;
    NoticeInputs& in = record.Notice;
    in.IdNum = IdNum();
    in.ValidatedEmployeeCode = validatedUser;
    in.PName = PName();
    in.PatientType = PersonFinder::PatientTypeOf(IdNum());
    in.Ordered = QDateTime(dtpOrder->date(), orderTime_.Time());
    in.BillUpTo = dtpBill->dateTime();
    in.Operation = QDateTime(dtpOperation->date(), operationTime_.Time());
    in.FinalDiagnosisBox = txtMedDiagnosis->toPlainText();
    in.MedicalFeesBox = txtMedicalFees->toPlainText();
    in.OperationBox = txtOperation->text();
    in.Remarks = txtRemarks->toPlainText();
    in.WithOperation = optWithOperation[0]->isChecked();
    in.Mode = mode;
    in.UseICDNurseDischarge = settings.UseICDNurseDischarge;
    in.FeesFromGrids = mode == QLatin1String("S") || settings.ERDOrderCaseRate;
    in.HideCaseRateOptions = session::Switches().HideCaseRateOptions();
    in.Brlo = AtBrlo();
    in.AutoSavingDateTime = settings.IsAutoSavingOfDischargeOrderDateTime;
    in.Fees = FeeRows();
    if (settings.UseICDNurseDischarge)
        in.Coded = CodedRows();
    record.Loaded = loaded_;
    record.Guard = OrderGuard(IdNum());
    return record;
}

std::optional<LoadedNotice> frmHBPSCaseRate::Commit(const DischargeOrderRecord& record)
{
    try {
        return WriteDischargeOrder(session::Db(), record);
    } catch (const modGlobals::VisitRefused& refused) {
        // The stay changed at another workstation since the window opened: nothing was written, the order stays.
        refused.Show();
        return std::nullopt;
    } catch (const OrderRefused& refused) {
        ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"), refused.Text());
        return std::nullopt;
    }
}

void frmHBPSCaseRate::Save()
{
    db::Connection& conn = session::Db();
    const session::DischargeOrderSettings& settings = session::DischargeOrder();
    const bool orderLocked = !DoctorAmendmentOpen && SendFinalLocked();
    if (orderLocked) {
        if (data::PhilHealthAlreadyComputed(conn, IdNum())) {
            ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"), PhilHealthComputedText(PName()));
            return;
        }
        if (!cmdRevoke->isEnabled()) {
            ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"),
                       QStringLiteral("Sorry, transaction will not proceed. Discharge notice was already processed. Please contact the "
                                      "Billing department."));
            return;
        }
    }
    if (settings.UseICDNurseDischarge)
        for (const CodedRow& row : CodedRows())
            if (!row.ICD.isEmpty() && !data::IsValidICD(conn, row.ICD)) {
                ui::Notify(ui::Icon::Information, kNotification, row.ICD + QStringLiteral(" is an invalid ICD. Please double-check the code."));
                return;
            }
    if (!NoticeBoxesFit(Record(QStringLiteral("S"), {})))
        return;
    const QString user =
        ValidateUntilUser(QStringLiteral("You have entered invalid user information.\nAre you sure you want to save discharge order information?"));
    if (user.isEmpty())
        return;
    if (DoctorEntryMode && !data::IsDoctorUser(conn, user)) {
        ui::Notify(ui::Icon::Critical, kNotification, QStringLiteral("Sorry, only doctors have access to saving ICD/RVS entries."));
        return;
    }
    DischargeOrderRecord record = Record(QStringLiteral("S"), user);
    record.RefuseWhenPhilHealthComputed = orderLocked;
    const std::optional<LoadedNotice> written = Commit(record);
    if (!written)
        return;
    if (DoctorEntryMode) {
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("ICD/RVS succesfully updated."));
    } else if (!SendFinalLocked()) {
        // The message asks for this window's next button, so the window stays open on the saved order:
        // its buttons follow the notice now on file, and its next save or send is guarded by the notice
        // as this save wrote it (not as read again now), so a change made elsewhere since is still refused.
        Check_Notice();
        loaded_ = *written;
        ShowNotice(QStringLiteral("Discharge order information successfully updated. \n\nPlease click "
                                  "'Send Final Discharge Order to Billing' when ready."));
        return;
    }
    accept();
}

bool frmHBPSCaseRate::SendFinalChecksPass(bool& caseRatePresent)
{
    db::Connection& conn = session::Db();
    const session::DischargeOrderSettings& settings = session::DischargeOrder();
    LoadRequireDcrInstructions();
    if (Links().ReloadPendingRequests)
        Links().ReloadPendingRequests();
    if (data::HasPendingRequests(conn, IdNum())) {
        ui::Notify(ui::Icon::Information, kNotification, PendingRequestsText());
        return false;
    }
    if (RequireDcrInstructionsBeforeClearance && !(HasDischargeInstructions(IdNum()) && DischargeInstructionsComplete(IdNum()))) {
        ui::Notify(ui::Icon::Information, kNotification,
                   QStringLiteral("Please complete discharge instructions for the patient before sending discharge order."));
        return false;
    }
    bool noDiagnosis = false, firstTagged = false;
    caseRatePresent = false;
    if (settings.UseICDNurseDischarge) {
        noDiagnosis = true;
        for (const CodedRow& row : CodedRows()) {
            // Every coded row is checked, not the first alone: billing must not receive a code it cannot read.
            if (!row.ICD.isEmpty()) {
                if (!data::IsValidICD(conn, row.ICD)) {
                    ShowNotice(row.ICD + QStringLiteral(" is an invalid ICD. Please double-check the code."));
                    return false;
                }
                noDiagnosis = false;
            }
            firstTagged = firstTagged || row.Tag == CaseRateTag::First;
            caseRatePresent = caseRatePresent || HasCaseRate(row);
        }
    }
    if (settings.ERClearFinalDiag) {
        if (settings.UseICDNurseDischarge) {
            if (noDiagnosis) {
                ShowNotice(QStringLiteral("Patient's final diagnosis must be entered before sending discharge order."));
                return false;
            }
            if (settings.RequireCaseRateTag && caseRatePresent && !firstTagged) {
                ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Please tag PHIC First Case Rate."));
                return false;
            }
        } else if (txtMedDiagnosis->toPlainText().trimmed().isEmpty()) {
            ShowNotice(QStringLiteral("Patient's final diagnosis must be entered before sending discharge order."));
            txtMedDiagnosis->setFocus();
            return false;
        }
    }
    if (settings.RequireNurseMedicalFee && settings.ERDOrderCaseRate) {
        if (!AtBrlo()) {
            const qint64 first = ComputeTotalPF(*flxCaseRate1Dr), second = ComputeTotalPF(*flxCaseRate2Dr), others = ComputeTotalPF(*mshflxPF);
            const QString doctor = settings.MultipleDxNurseCaseRate ? QStringLiteral("Doctors") : QStringLiteral("Doctor");
            if (first + second + others == 0) {
                ShowNotice(QStringLiteral("Professional fees must be entered before sending discharge order."));
                return false;
            }
            if (first < CaseRate1MinimumPF) {
                ShowNotice(QStringLiteral("The total amount for 'Case Rate 1 %1' must not be less than ").arg(doctor) +
                           FeeAmountText(double(CaseRate1MinimumPF)) + u'.');
                return false;
            }
            if (second < CaseRate2MinimumPF) {
                ShowNotice(QStringLiteral("The total amount for 'Case Rate 2 %1' must not be less than ").arg(doctor) +
                           FeeAmountText(double(CaseRate2MinimumPF)) + u'.');
                return false;
            }
        } else if (DoctorFeeMissing()) {
            return false;
        }
    } else if (settings.RequireNurseMedicalFee && txtMedicalFees->toPlainText().trimmed().isEmpty()) {
        ShowNotice(QStringLiteral("Professional fees must be entered before sending discharge order."));
        txtMedicalFees->setFocus();
        return false;
    }
    if (NeedsStayCheck(settings.PHICOneDay, OneDayStayOverride, CodedRows()) && !data::StayedOneDay(conn, IdNum())) {
        ui::Notify(ui::Icon::Information, kNotification,
                   QStringLiteral("PhilHealth requires a 24 hour hospital stay: you may not proceed until the time has expired."));
        return false;
    }
    if (session::Switches().DcrOrderValidateCF4()) {
        // Without the CF4 entry of the session the requirements cannot be judged: the order is not sent
        // final past them (the standard error box says why).
        if (!session::App().components.CF4Entry)
            throw std::runtime_error("The PhilHealth CF4 entry is not available in this session.");
        Quorix_User::PhilHealthCF4& cf4 = *session::App().components.CF4Entry;
        cf4.IdNum = IdNum();
        cf4.EmployeeCode = session::App().session.CurrentUser ? session::App().session.CurrentUser->EmployeeCode() : QString();
        if (!cf4.ValidateRequirements())
            return false;
    }
    return true;
}

void frmHBPSCaseRate::SendFinal()
{
    bool caseRatePresent = false;
    if (!SendFinalChecksPass(caseRatePresent))
        return;
    if (!NoticeBoxesFit(Record(QStringLiteral("F"), {})))
        return;
    OneDayStayOverride = false;
    QString user;
    for (;;) {
        if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, kNotification,
                       QStringLiteral("Are you sure you want to send final discharge order to the Billing department?"),
                       ui::DefaultButton::Second) != ui::Button::Yes)
            return;
        const session::Signer signer = frmTransaction_UserValidation::Ask();
        user = signer.EmployeeCode;
        if (signer)
            break;
        if (signer.Cancelled)
            return;
        if (ui::MsgBox(ui::Icon::Information, ui::Buttons::YesNo, kNotification,
                       QStringLiteral("You have entered invalid user information. Selected transaction(s) will not be saved. \n"
                                      "Are you sure you want to Send Final Discharge Order to the Billing department?")) != ui::Button::Yes)
            return;
    }
    DischargeOrderRecord record = Record(QStringLiteral("F"), user);
    record.WriteCheckList = !session::Switches().HideBillingCheckList() && fraCheckList->isEnabled() && mshFlexCheckList->isEnabled();
    record.CheckList = CheckListRows();
    record.AddERFee = session::Switches().ERFeeOnDCRNotice();
    record.RefuseWhenRequestsPending = true;
    if (Commit(record))
        accept();
}

void frmHBPSCaseRate::LoadRequireDcrInstructions()
{
    RequireDcrInstructionsBeforeClearance = false;
    try {
        RequireDcrInstructionsBeforeClearance = data::RequireDcrInstructions(session::Db());
    } catch (const std::exception&) {
        // No setting that can be read asks for nothing.
    }
}

bool frmHBPSCaseRate::HasDischargeInstructions(const QString& idNum)
{
    bool has = false;
    modGlobals::Trap([&] { has = data::HasDischargeInstructions(session::Db(), idNum); });
    return has;
}

bool frmHBPSCaseRate::DischargeInstructionsComplete(const QString& idNum)
{
    bool complete = false;
    modGlobals::Trap([&] { complete = data::DischargeInstructionsComplete(session::Db(), idNum); });
    return complete;
}
