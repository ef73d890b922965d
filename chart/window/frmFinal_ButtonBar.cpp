// The chart's button bar: the right of each button, the checks before its window, the window, and what
// the chart refreshes once it has closed (the table is chart/bar/BarRules.cpp).
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "chart/ChartData.h"
#include "chart/bar/BarData.h"
#include "chart/bar/BarRules.h"
#include "chart/bar/ChartLinks.h"
#include "chart/window/frmFinal.h"
#include "chart/sop/frmSOP.h"
#include "charges/window/OpenChargePosting.h"
#include "components/login/CurrentUser.h"
#include "components/personfinder/PersonFinder.h"
#include "components/visits/TissueOrders.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "session/alerts/AlertValues.h"
#include "session/checks/RequestChecks.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmSupervisorAccessCode.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/lookups/PatientLookups.h"
#include "session/orders/DepartmentFlags.h"
#include "session/settings/DischargeOrderSettings.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/access/UserRights.h"
#include "session/shared/database/VisitGuard.h"
#include "platform/ui/FormConstants.h"

namespace chart {

namespace {

using ui::kNotification;

bool IsVisit(const QString& idNum)
{
    return idNum.trimmed().endsWith(QLatin1Char('B'));
}

}  // namespace

void frmFinal::RunBarButton(int index)
{
    if (index < 0 || index >= kBarButtons)
        return;
    const BarButton& button = ButtonBar()[std::size_t(index)];
    modGlobals::Trap([&] {
        if (*button.right && !modGlobals::HasUserRight(QLatin1String(button.right), QString())) {
            ui::Notify(ui::Icon::Information, kNotification, QLatin1String(button.refusal));
            return;
        }
        if (OpenBarWindow(index))
            AfterBarWindow(index);
    });
}

bool frmFinal::OpenBarWindow(int index)
{
    const QString idNum = txtID->text();
    const QString hospNum = txtPno->text();
    ChartLinks& links = Links();
    switch (index) {
    case 0:
        return OpenLinked(links.HeightAndWeight, QStringLiteral("Height and Weight"));
    case 1:
        if (DepartmentRequestRefused(QStringLiteral("PH"), false))
            return false;
        if (modGlobals::GetPatientsMedFlag(idNum))
            ui::Notify(ui::Icon::Information, kNotification,
                       QStringLiteral("Records indicate that this medicine is already under patient's medicine."));
        return OpenLinked(links.PharmacyRequest, QStringLiteral("Pharmacy"), IsVAPatient, idNum, hospNum, QStringLiteral("PH"));
    case 2:
        // The supply menu's request entry calls CSR, which makes the account checks.
        return OpenLinked(links.PharmacyRequest, QStringLiteral("Central Supply"), IsVAPatient, idNum, hospNum, QStringLiteral("CS"));
    case 3:
        return OpenLinked(links.PostDiet, QStringLiteral("Change Diet"));
    case 4:
        return OpenLinked(links.Precautions, QStringLiteral("Precautions"));
    case 5:
        OpenChargePosting();
        return false;
    case 6:
        return SendDischargeOrder();
    case 7:
        OpenCashAssessmentEntry();
        return false;
    case 8:
        return OpenLinked(links.HemodialysisNotification, QStringLiteral("Notification for Hemodialysis"), StayValuesOf());
    case 9:
        if (auto& form = session::App().components.HistopathRequestForm)
            form->showform(idNum, false, session::App().session.CurrentUser->EmployeeName());
        return false;
    case 10: {
        const DepartmentRows departments =
            data::ClinicalAssessmentDepartments(idNum, session::SiteSettings().isAllowERCashIfPostCharge);
        return OpenLinked(links.ClinicalAssessment, QStringLiteral("Assessment for Clinical Dept"), departments,
                          session::App().session.StationCode, PatientHeaderValues());
    }
    case 11:
        return OpenLinked(links.ReprintLabRequests, QStringLiteral("Reprint Laboratory Requests"));
    default:
        return false;
    }
}

void frmFinal::AfterBarWindow(int index)
{
    switch (ButtonBar()[std::size_t(index)].after) {
    case AfterClose::Nothing:
        break;
    case AfterClose::RefreshAdmission:
        PatientRecords().Admission.Refresh();
        break;
    case AfterClose::RequestStatus:
        Get_CanPenProc();
        break;
    case AfterClose::ReadDiet:
        txtAdiet->setText(data::ReadDiet(txtID->text()).value_or(QString()));
        break;
    case AfterClose::PrecautionsBlink:
        tmrPrecautions_Timer();
        break;
    case AfterClose::RefreshPatient:
        if (inPatientMode_)
            PatientRecords().Admission.Refresh();
        else
            PatientRecords().PatientClass.clsOutPatient.Refresh();
        break;
    }
}

bool frmFinal::DepartmentRequestRefused(const QString& department, bool checkCashBasis)
{
    const QString idNum = txtID->text();
    if (modGlobals::IsAccountClosed(true, txtID->text().trimmed()))
        return true;
    if (modGlobals::IsDepartmentCleared(idNum, department)) {
        ui::Notify(ui::Icon::Information, kNotification, ClearanceRefusal(department));
        return true;
    }
    if (session::SiteSettings().NoRequestingAfterFinalNotice && modGlobals::HasPendingDischargeNotice(idNum)) {
        ui::Notify(ui::Icon::Critical, kNotification, FinalDischargeRefusal(txtPatient->text()));
        return true;
    }
    if (!checkCashBasis || IsVisit(idNum))
        return false;
    // The admission as billing has it at this check, not as the chart loaded it: an account placed under
    // cash basis since the chart opened is refused.
    const orders::AdmissionFlag flag = department == QLatin1String("PH") ? &PersonFinder::AdmissionData::OkeyPH
                                                                         : &PersonFinder::AdmissionData::OkeyCS;
    if (orders::DepartmentOpenToStay(idNum, flag))
        return false;
    ui::Notify(ui::Icon::Warning, kNotification, CashBasisRefusal(department));
    return true;
}

// A supervisor's approval counts for the request window only when this opening's checks asked for it.
void frmFinal::ForgetSupervisorApproval()
{
    frmSupervisorAccessCode::ForgetApproval();
}

void frmFinal::OpenPharmacyRequestEntry()
{
    ForgetSupervisorApproval();
    if (DepartmentRequestRefused(QStringLiteral("PH"), true))
        return;
    if (OpenLinked(Links().PharmacyEntry, QStringLiteral("Medicine Request Entry"), IsVAPatient, txtID->text(), txtPno->text()))
        Get_CanPenProc();
}

void frmFinal::CSR()
{
    ForgetSupervisorApproval();
    modGlobals::Trap([this] {
        if (DepartmentRequestRefused(QStringLiteral("CS"), true))
            return;
        if (OpenLinked(Links().SupplyEntry, QStringLiteral("Central Supply Request Entry"), IsVAPatient))
            Get_CanPenProc();
    });
}

void frmFinal::OpenChargePosting()
{
    charges::OpenChargePosting(PatientHeaderValues());
}

void frmFinal::OpenCashAssessmentEntry()
{
    const QString idNum = txtID->text();
    const bool allowCash = session::SiteSettings().isAllowERCashIfPostCharge;
    if (IsVisit(idNum)) {
        if (!allowCash && modGlobals::GetOPDClassificationRateType(idNum.trimmed()) != QLatin1String("A")) {
            ui::Notify(ui::Icon::Warning, kNotification, ChargeClassRefusal());
            return;
        }
    } else if (!allowCash && !modGlobals::IsERCashBasis(idNum)) {
        ui::Notify(ui::Icon::Warning, kNotification, NoCashBasisRefusal());
        return;
    }
    OpenLinked(Links().CashAssessment, QStringLiteral("CASH Assessment Entry"), data::ChargingDepartments(),
               session::App().session.StationCode, PatientHeaderValues());
}

bool frmFinal::HasPendingRequests()
{
    // What row 1 of the refreshed pending grid shows: a request of the stay neither processed nor revoked.
    return modGlobals::HasOpenNurseRequest(txtID->text());
}

bool frmFinal::SendDischargeOrder()
{
    const bool pendingBlocks = !session::DischargeOrder().ERSaveButtonDischargeOrder;
    if (pendingBlocks) {
        Get_CanPenProc();
        if (HasPendingRequests()) {
            ui::Notify(ui::Icon::Information, kNotification,
                       QStringLiteral("You can`t send discharge order at this time. There are still pending requests."));
            return false;
        }
    }
    if (!inPatientMode_ && modGlobals::HasPendingAdmittingCommunication(txtPno->text(), txtID->text())) {
        const modGlobals::GuardWords words = modGlobals::AdmissionRequestedWords();
        ui::Notify(words.icon, words.title, words.text);
        return false;
    }
    if (!session::DischargeOrder().ERDOrderCaseRate)
        return OpenLinked(Links().DischargeOrder, QStringLiteral("Send Discharge Order"), StayValuesOf(), txtPatient->text());
    QString signedIn;
    if (session::Switches().HBPSDoctorAccess()) {
        signedIn = frmTransaction_UserValidation::Ask().EmployeeCode;
        if (signedIn.isEmpty())
            return false;
    }
    return OpenLinked(Links().DischargeOrderCaseRate, QStringLiteral("ICD/RVS - Discharge Order"), StayValuesOf(), txtPatient->text(), signedIn);
}

void frmFinal::cmdDischargeMedication_Click()
{
    modGlobals::Trap([this] {
        session::Alerts().DcrInstructionsFromChart = true;
        OpenLinked(Links().DischargeInstructions, QStringLiteral("Discharge Instructions and Medications Sheet/Home Care Plan"),
                   StayValuesOf());
        // Only this opening takes the patient from the chart; the toolbar's next one must not.
        session::Alerts().DcrInstructionsFromChart = false;
    });
}

void frmFinal::cmdViewSOP_Click()
{
    modGlobals::Trap([] {
        frmSOP window;
        ui::RunModal(window);
    });
}

}  // namespace chart
