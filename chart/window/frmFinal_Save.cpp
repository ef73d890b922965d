// The Save button of tab 0: its checks, the requesting doctor and the user who signs the save, the
// approval number of an HMO visit, the transaction, and what follows it.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "chart/ordering/BasketPricing.h"
#include "chart/ChartData.h"
#include "chart/ChartFormPatient.h"
#include "chart/ordering/RequestSave.h"
#include "chart/ordering/RequestStatusData.h"
#include "chart/window/frmFinal.h"
#include "charges/posting/ApprovalNumbers.h"
#include "charges/dialogs/ApprovalStep.h"
#include "charges/dialogs/frmConfirmLOAandApprovalNo.h"
#include "components/personfinder/Values.h"
#include "patients/list/frmSearch.h"
#include "platform/db/Connection.h"
#include "platform/db/Dates.h"
#include "platform/ui/MsgBox.h"
#include "requests/RequestGlobals.h"
#include "requests/forms/frmPrintRequestForm.h"
#include "requests/details/frmRequestingDoctor.h"
#include "session/checks/RequestChecks.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmSupervisorAccessCode.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/lookups/PatientLookups.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "session/orders/CatalogueLine.h"
#include "session/orders/CatalogueListModel.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/shared/database/VisitGuard.h"
#include "session/shared/access/UserRights.h"

namespace chart {

namespace {

bool SaveIdIsNumeric(const QString& idNum)
{
    bool ok = false;
    idNum.trimmed().toLongLong(&ok);
    return ok;
}

// The chart's transplant and dialysis status, and the texts the request details show for it, as stored.
void ReloadTransplantAndDialysis(session::StayValues& stay)
{
    const data::TransplantDialysis stored = data::ReadTransplantDialysis(stay.IdNum);
    session::App().patient.TransplantCode = stored.transplant;
    session::App().patient.DialysisCode = stored.dialysis;
    modGlobals::SetTransplantDialysisLabels(stored.transplant, stored.dialysis);
    stay.TransplantCode = stored.transplant;
    stay.DialysisCode = stored.dialysis;
    stay.TransplantLabel = modGlobals::TransplantLabelOf(stored.transplant).value_or(stay.TransplantLabel);
    stay.DialysisLabel = modGlobals::DialysisLabelOf(stored.dialysis).value_or(stay.DialysisLabel);
}

// The other departments' line of the department, whose name its cleared message takes; "" when none lists it.
QString DepartmentLineOf(const orders::CatalogueListModel& others, const QString& department)
{
    for (int i = 0; i < others.Count(); ++i)
        if (orders::DepartmentOfLine(others.Line(i)) == department)
            return others.Line(i);
    return {};
}

}  // namespace

modGlobals::VisitGuard frmFinal::SaveGuard() const
{
    std::optional<QString> finalNotice;
    if (session::SiteSettings().NoRequestingAfterFinalNotice)
        finalNotice = FinalNoticeMessage(txtPatient->text());
    return chart::RequestSaveGuard(txtID->text(), basket_->Rows(), finalNotice,
                                   [this](const QString& dept) { return DepartmentLineOf(*others_, dept); });
}

bool frmFinal::CheckBeforeSave()
{
    const session::ProgramState& app = session::App();
    if (modGlobals::IsAccountClosed(true, txtID->text().trimmed()))
        return false;
    if (session::SiteSettings().NoRequestingAfterFinalNotice && modGlobals::HasPendingDischargeNotice(txtID->text())) {
        ui::Notify(ui::Icon::Critical, QStringLiteral("Notification"), FinalNoticeMessage(txtPatient->text()));
        return false;
    }
    if (basket_->IsEmpty()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("No data to save. Please enter requests for this patient."));
        return false;
    }
    CheckPatientRoom();
    if (app.site.SiteCode == QLatin1String("ZELT") && SaveIdIsNumeric(txtID->text())) {
        // An admission without its history row has no admitting diagnosis either.
        if (data::AdmittingDiagnosis(txtID->text()).value_or(QString()).trimmed().isEmpty()) {
            ui::Notify(ui::Icon::Critical, QStringLiteral("Information"), QStringLiteral("Can't save request with blank admitting diagnosis."));
            return false;
        }
    }
    if (RoomTransferFound) {
        // The rows stay: the header load prices them again for the new room, and they wait for the nurse to
        // save again.
        LoadPatientHeader();
        return false;
    }
    return true;
}

bool frmFinal::ValidateSaver()
{
    saveSigner_ = frmTransaction_UserValidation::Ask();
    if (!saveSigner_.Signed())
        return false;
    // The user who signs the save is the one whose right counts, not whoever is logged in.
    if (!modGlobals::HasUserRight(modGlobals::Rights::RequestOrders, saveSigner_.EmployeeCode)) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
               modGlobals::FindUserRight(modGlobals::Rights::RequestOrders)->refusals.value(0));
        return false;
    }
    return true;
}

void frmFinal::cmdSave_Click()
{
    frmSupervisorAccessCode::ForgetApproval();
    saveSigner_ = {};
    requests::RequestValues& requestValues = requests::Requests();
    requestValues.LabRequestNumber.clear();
    requestValues.RequestReferenceNum.clear();

    bool go = false;
    modGlobals::Trap([&] { go = CheckBeforeSave(); });
    if (!go)
        return;
    if (!modGlobals::SavedBoxesFit(RequestBoxes(basket_->Rows())))
        return;
    const std::optional<requests::RequestingDoctor> doctor = frmRequestingDoctor::Show(stay_.AttendingDoctorCode);
    if (!doctor)
        return;
    bool validated = false;
    modGlobals::Trap([&] { validated = ValidateSaver(); });
    if (!validated)
        return;

    cmdSave->setEnabled(false);
    const charges::LoaStep step = charges::ERCheckLOAandApproval(txtPno->text(), txtID->text(), saveSigner_, ApprovalNumber);
    if (step == charges::LoaStep::Stopped) {
        cmdSave->setEnabled(true);
        return;
    }
    ApprovalEntered = step == charges::LoaStep::ApprovalEntered;
    FinishRequestSave(SaveRequests(*doctor));
}

void frmFinal::FinishRequestSave(bool sent)
{
    modGlobals::Trap([this] { Get_CanPenProc(); });
    if (sent) {
        if (Hooks().UnloadExamPickers)
            modGlobals::Trap([] { Hooks().UnloadExamPickers(); });
        Form_Initialize();
        requests::Requests().details.TransplantCode.clear();
        requests::Requests().details.DialysisCode.clear();
        // The start-over took the status back to none, while the save has just stored the one chosen for its
        // requests: the next request's details start from what is stored, so an untouched one keeps it.
        modGlobals::Trap([this] { ReloadTransplantAndDialysis(stay_); });
    }
    cmdSave->setEnabled(true);
}

bool frmFinal::SaveRequests(const requests::RequestingDoctor& doctor)
{
    session::ProgramState& app = session::App();
    requests::RequestValues& requestValues = requests::Requests();
    RequestSaveInput in;
    in.hospNum = txtPno->text();
    in.idNum = txtID->text();
    in.patientType = PersonFinder::PatientTypeOf(txtID->text());
    in.user = saveSigner_.EmployeeCode;
    in.doctorCode = doctor.code;
    in.doctorName = doctor.name;
    in.stationCode = app.session.StationCode;
    in.brlo = app.site.SiteCode == QLatin1String("BRLO");
    in.scheduledRequests = session::Switches().ShowSchedExamReq();
    in.scheduledTestDateTime = db::dates::FromVariant(requestValues.details.ScheduledTestDateTime);
    in.dontPrintToInclude = session::Switches().DontPrintToInclude();
    // No supervisor is asked between the save's start and here: the save records none (in.supervisor).
    in.validationRemarks = saveSigner_.Remarks;
    const auto& site = session::SiteSettings();
    in.direct = {site.IsLBDirectCharging, site.IsXRDirectCharging, site.IsUSDirectCharging, site.IsCTDirectCharging,
                 site.IsHSDirectCharging};
    in.writeApprovalNumber = ApprovalEntered;
    in.approvalNumber = ApprovalNumber;
    in.transplantCode = requestValues.details.TransplantCode;
    in.dialysisCode = requestValues.details.DialysisCode;
    in.rows = basket_->Rows();
    in.guard = SaveGuard();

    RequestSaveResult result;
    try {
        result = SaveRequestTransaction(session::Db(), in);
    } catch (const modGlobals::VisitRefused& refused) {
        // The stay changed at another workstation since the orders were made: nothing was sent, the basket stays.
        refused.Show();
        return false;
    } catch (const std::exception& error) {
        // Rolled back before the box shows: nothing a timer writes meanwhile joins the failed save.
        ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"),
               QStringLiteral("Error while saving request. ") + modGlobals::ErrorDescription(error));
        return false;
    }
    app.session.ServerNow = result.now;
    if (!result.labRequestNumber.isEmpty())
        requestValues.LabRequestNumber = result.labRequestNumber;
    if (!result.referenceNum.isEmpty())
        requestValues.RequestReferenceNum = result.referenceNum;

    if (result.labStaged) {
        try {
            SaveLabRequestForms(result.labFormRows, doctor);
            if (in.brlo && CountUserStatRequests(in.user))
                frmPrintRequestForm::Show(ChartFormPatientOf(*this), in.user, doctor.name);
        } catch (const std::exception& error) {
            ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"),
                   QStringLiteral("The requests were sent, but their laboratory request form could not be made. ") +
                       modGlobals::ErrorDescription(error));
        }
    }
    requestValues.details.ScheduledTestDateTime.clear();
    return true;
}

bool frmFinal::CountUserStatRequests(const QString& user)
{
    return data::CountUserStatRequests(user);
}

QString frmFinal::GetApprovalNumber(const QString& idNum)
{
    return charges::GetApprovalNumber(idNum);
}

}  // namespace chart
