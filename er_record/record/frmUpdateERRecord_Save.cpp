// The save of the ER record window: its checks and questions, the user's sign-in and the server's checks,
// all before the transaction; then the transaction core, the windows that showed the visit closed and the
// Patient List read again.
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>

#include "components/classes/PhilHealthCF4.h"
#include "components/login/CurrentUser.h"
#include "components/visits/WardTasks.h"
#include "er_record/record/ERRecordSave.h"
#include "er_record/record/RecordRules.h"
#include "er_record/record/SaveChecks.h"
#include "er_record/record/frmUpdateERRecord.h"
#include "patients/list/frmSearch.h"
#include "platform/db/Connection.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/RequestChecks.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/shared/database/SavedBoxes.h"
#include "session/lookups/PatientLookups.h"
#include "session/reports/Reports.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/VisitWindows.h"

using session::App;
using session::Switches;
namespace data = er_record::data;

namespace {

void Refuse(const QString& text, ui::Icon icon = ui::Icon::Critical)
{
    ui::Notify(icon, QStringLiteral("Notification"), text);
}

bool Ask(const QString& text)
{
    return ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), text) == ui::Button::Yes;
}

QStringList Codes(const std::array<QLineEdit*, 10>& boxes)
{
    QStringList codes;
    for (int i = 0; i < 5; ++i)
        codes << boxes[std::size_t(i)]->text();
    return codes;
}

bool DischargeShownEmpty(const QString& shown)
{
    return shown.trimmed() == QLatin1String("/  /") || shown.trimmed().isEmpty();
}

}  // namespace

void frmUpdateERRecord::cmdSave_Click()
{
    modGlobals::Trap([this] { SaveERRecord(); });
}

er_record::SaveEntries frmUpdateERRecord::Entries() const
{
    const session::clsParameters& sw = Switches();
    const session::HospitalSettings& settings = session::SiteSettings();
    er_record::SaveEntries e;
    e.site = App().site.SiteCode;
    e.DcrOnlyBilled = sw.DcrOnlyBilled();
    e.ChkUnpaidAssessResultEntry = sw.ChkUnpaidAssessResultEntry();
    e.CheckSameDayForAdmission = sw.CheckSameDayForAdmission();
    e.ERNoDcrDateForAdm = sw.ERNoDcrDateForAdm();
    e.ERMustDiagnosis = settings.ERMustDiagnosis;
    e.ERMustComplaints = settings.ERMustComplaints;
    e.RequireAdmDiagIfForAdm = sw.RequireAdmDiagIfForAdm();
    e.ShowReferredACC = sw.ShowReferredACC();
    e.ShowConditionDischarge = sw.ShowConditionDischarge();
    e.RequireNewPrecaution = sw.RequireNewPrecaution();
    e.ValidateNotForAdmission = sw.ValidateNotForAdmission();
    er_record::DerivationInput input{e.site, sw.ShowReferredACC(), sw.ShowQ4VNNewERClass(), ChosenCategory(), ChosenERClass(), {}};
    for (int i = 0; i < er_record::kProcedures; ++i)
        if (chkERClass[std::size_t(i)]->isChecked())
            input.procedures << i;
    e.derived = er_record::Derive(input);
    e.class2Chosen = optERClass[2]->isChecked();
    e.reason = txtReasonofReferral->toPlainText();
    e.referredTo = txtReferredTo->text();
    e.dischargeShown = mskDcrDate->displayText();
    e.dischargeTime = dtpDcrTime->time();
    e.admission = QDateTime(dtpAdmDate->date(), dtpAdmTime->time());
    e.findings = txtFindings->toPlainText();
    e.complaints = txtChiefComplaints->toPlainText();
    for (QLineEdit* box : txtChiefID)
        e.complaintIds << box->text();
    for (QRadioButton* option : optCondition)
        e.conditionChosen = e.conditionChosen || option->isChecked();
    e.precautionChosen = ChosenPrecaution() >= 0;
    e.deathTabShown = DeathTabShown();
    e.deathType = optDeathType[1]->isChecked() ? QStringLiteral("N") : optDeathType[0]->isChecked() ? QStringLiteral("D") : QString();
    return e;
}

er_record::ERRecordValues frmUpdateERRecord::SaveValues(const er_record::SaveEntries& e, const QString& user) const
{
    const session::clsParameters& sw = Switches();
    er_record::ERRecordValues v;
    v.hospNum = lblHospitalNo->text().trimmed();
    v.idNum = lblAdmissionNo->text().trimmed();
    v.category = e.derived.category;
    v.classification = e.derived.classification;
    v.classIds = e.derived.classIds;
    v.user = user;
    v.site = e.site;
    v.services = Codes(txtService);
    v.doctors = Codes(txtDoctor);
    v.diagnoses = Codes(txtICDCode);
    v.findings = e.findings;
    v.medications = txtMedications->toPlainText();
    v.complaints = e.complaints;
    v.admission = e.admission;
    if (!DischargeShownEmpty(e.dischargeShown))
        v.discharge = QDateTime(QDate::fromString(e.dischargeShown, QStringLiteral("MM/dd/yyyy")), e.dischargeTime);
    v.reason = e.reason;
    v.referredTo = e.referredTo;

    v.searchReferred = sw.SearchReferred();
    v.referralCode = ReferralHospitalCode();
    v.remarks = txtRemarks->toPlainText();
    v.deathTabShown = e.deathTabShown;
    v.death = {v.hospNum, e.deathType, QDateTime(dtpDateExpired->date(), dtpTimeExpired->time()),
               QDateTime(dtpDateReleased->date(), dtpTimeReleased->time()), txtFuneral->text(), user};
    v.clearsDeath = er_record::ClearsDeathRecord(e.site, sw.ShowDeathInfo(), optPatient[1]->isChecked(),
                                                 optERClass[1]->isChecked() || optERClass[5]->isChecked());
    if (er_record::WritesTransferTime(e.site, session::SiteSettings().Seafarer, optERClass[7]->isChecked(), optERClass[4]->isChecked()))
        v.transfer = QDateTime(dtpDateTransferred->date(), dtpTimeTransferred->time());
    v.complaintIds = e.complaintIds;
    v.briefHistory = txtBriefHistory->toPlainText();
    if (sw.NewPrecaution() && ChosenPrecaution() >= 0)
        v.precaution = ChosenPrecaution();
    if (sw.ShowConditionDischarge())
        for (int i = 0; i < int(optCondition.size()); ++i)
            if (optCondition[std::size_t(i)]->isChecked())
                v.condition = i;
    v.noDischargeDateForAdmission = e.ERNoDcrDateForAdm;
    v.diet = {txtDietID->text(), txtDietName->text(), txtDietRemarks->text()};

    const bool forAdmission = v.category == QLatin1String("A");
    v.loaded = loadedRecord_;
    v.accountMustBeClosed = e.DcrOnlyBilled && !forAdmission;
    v.noUnpaidAssessments = e.ChkUnpaidAssessResultEntry;
    v.noSameDayRequest = e.CheckSameDayForAdmission && forAdmission;
    v.noPendingCreditMemo = sw.CheckPendingCM() && optPatient[2]->isChecked();
    v.noPendingRequests = !(e.ERNoDcrDateForAdm && forAdmission);
    return v;
}

// Every question is asked here, before the transaction; answers nothing when the save stops.
std::optional<er_record::ERRecordValues> frmUpdateERRecord::AskBeforeSaving()
{
    const QString idNum = lblAdmissionNo->text().trimmed();
    const QString hospNum = lblHospitalNo->text().trimmed();
    if (lblPatientName[0]->text().isEmpty()) {
        Refuse(QStringLiteral("Can't save incomplete data. Please select patient."));
        return std::nullopt;
    }
    if (!CodesLookedUp())
        return std::nullopt;
    if (Switches().CheckPendingCM() && optPatient[2]->isChecked() &&
        data::HasPendingCreditMemo(session::Db(), stay_.IdNum)) {
        Refuse(QStringLiteral("Patient has still pending Credit Memo"));
        return std::nullopt;
    }

    const er_record::SaveEntries entries = Entries();
    const auto trapped = [](const std::function<bool()>& check) {
        bool answer = false;
        modGlobals::Trap([&] { answer = check(); });
        return answer;
    };
    const er_record::ServerAnswers server{
        [idNum] { return modGlobals::IsAccountClosed(false, idNum); },
        [idNum] { return modGlobals::HasUnpaidAssessments(idNum, QStringLiteral("ER")); },
        [&] { return trapped([&] { return data::HasSameDayAdmissionRequest(session::Db(), hospNum); }); },
    };
    const auto answer = er_record::RunSaveChecks(entries, server, [](const er_record::CheckAnswer& question) {
        if (Ask(question.text))
            return true;
        Refuse(question.followUp, ui::Icon::Information);
        return false;
    });
    if (answer) {
        if (answer->kind == er_record::CheckKind::ValidateDate)
            mskDcrDate_Validate();
        else if (answer->kind == er_record::CheckKind::Refuse)
            Refuse(answer->text, answer->icon);
        if (answer->tab >= 0)
            tabERRecord->setCurrentIndex(answer->tab);
        if (!answer->focus.isEmpty())
            if (QWidget* control = findChild<QWidget*>(answer->focus))
                control->setFocus();
        return std::nullopt;
    }

    // A text the server could not keep is named before anyone is asked to sign.
    if (!modGlobals::SavedBoxesFit(er_record::ERRecordBoxes(SaveValues(entries, QString()))))
        return std::nullopt;
    // The acting user signs in again; an empty sign-in may be tried again.
    session::Signer signer = frmTransaction_UserValidation::Ask();
    while (!signer) {
        if (!Ask(QStringLiteral("Transaction was not saved. \nAre you sure you want to continue?")))
            return std::nullopt;
        signer = frmTransaction_UserValidation::Ask();
    }
    const QString user = signer.EmployeeCode;

    er_record::ERRecordValues values = SaveValues(entries, user);
    const bool forAdmission = values.category == QLatin1String("A");
    if (values.noPendingRequests &&
        !App().components.NurseRequestList->GetRequests(App().session.CurrentUser->ConnectionString(), idNum, QStringLiteral("2")).Eof()) {
        Refuse(QStringLiteral("Records indicate that this patient has pending requests. \nYou can`t discharge this patient."));
        return std::nullopt;
    }
    if (!forAdmission && modGlobals::HasPendingAdmittingCommunication(hospNum, idNum)) {
        if (!Ask(QStringLiteral("Patient has a pending admission request and will be revoked.\n\nWould you like to continue?")))
            return std::nullopt;
        values.pendingAdmissionAccepted = true;
    }
    if (!forAdmission && Switches().DcrOrderValidateCF4()) {
        // Without the CF4 entry of the session the requirements cannot be judged: the save stops.
        Quorix_User::PhilHealthCF4* cf4 = App().components.CF4Entry;
        if (!cf4)
            throw std::runtime_error("The PhilHealth CF4 entry is not available in this session.");
        cf4->IdNum = idNum;
        cf4->EmployeeCode = user;
        if (!cf4->ValidateRequirements())
            return std::nullopt;
    }
    return values;
}

void frmUpdateERRecord::SaveERRecord()
{
    if (unread_.Any()) {
        Refuse(unread_.Refusal());
        return;
    }
    const std::optional<er_record::ERRecordValues> values = AskBeforeSaving();
    if (!values)
        return;
    try {
        er_record::SaveERRecord(session::Db(), *values);
    } catch (const er_record::SaveRefused& refused) {
        Refuse(refused.Text(), ui::Icon::Information);
        return;
    } catch (const modGlobals::VisitRefused& refused) {
        refused.Show();
        return;
    }
    ui::Notify(ui::Icon::Warning, QStringLiteral("Notification"), QStringLiteral("ER record successfully updated."));
    if (values->site == QLatin1String("BOSKE") && values->category == QLatin1String("A"))
        modGlobals::Trap([&] {
            modGlobals::OpenCrystalReport(QDir(modGlobals::ReportsFolder()).filePath(QStringLiteral("ClinicalCoverSheet.RPT")),
                                          {values->idNum});
            modGlobals::ShowReportViewer(false, QStringLiteral("ER CLINICAL COVER SHEET"), false, true, 0);
        });
    session::CloseVisitWindows(values->idNum);
    if (frmSearch::Loaded())
        frmSearch::Reload();
    cmdExit_Click();
    Form_Initialize();
}
