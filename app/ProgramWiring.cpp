#include "app/ProgramWiring.h"

#include <QLineEdit>
#include <QTimer>

#include "chart/window/ChartCommands.h"
#include "chart/ChartHooks.h"
#include "nursing/NursingPages.h"
#include "nursing/profile/ProfileWiring.h"
#include "patients/lookups/LinkedWindows.h"
#include "patients/lookups/LookupCommands.h"
#include "patients/list/PatientListCommands.h"
#include "registration/window/RegistrationCommands.h"
#include "requests/pickers/ExamPickers.h"
#include "requests/forms/RequestCommands.h"
#include "results/tab/ResultCommands.h"
#include "results/alerts/ResultAlertCommands.h"
#include "chart/bar/ChartLinks.h"
#include "chart/ChartFormPatient.h"
#include "chart/window/frmFinal.h"
#include "components/visits/TissueOrders.h"
#include "requests/cytology/frmCytology.h"
#include "requests/hemodialysis/frmNotificationforHemodialysis.h"
#include "requests/forms/frmReprintLabFormBRLO.h"
#include "charges/settings/ChargeCommands.h"
#include "charges/settings/ChargeDialogCommands.h"
#include "medication/PharmacyMenu.h"
#include "medication/WardRequestOpeners.h"
#include "medication/returns/frmReturn.h"
#include "assessment/cash/OpenCashAssessment.h"
#include "assessment/walkin/frmAssessmentEntry.h"
#include "menu_reports/ReportCommands.h"
#include "discharge_order/OrderLinks.h"
#include "discharge_order/dialogs/frmCSFDoctors.h"
#include "discharge_order/dialogs/frmPHICRVS.h"
#include "session/core/Errors.h"
#include "session/shared/MenuCommands.h"
#include "discharge_order/plain/frmHBPS.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "receivables/update/ReceivableUpdateCommands.h"
#include "er_record/ERRecordCommands.h"
#include "bedside/BedsideLinks.h"
#include "bedside/BedsideCommands.h"
#include "discharge_order/data/DischargeOrderData.h"
#include "operating_room/OperatingRoomCommands.h"
#include "operating_room/OperatingRoomLinks.h"
#include "operating_room/requests/frmScheduleRequestStatus.h"
#include "operating_room/scheduler/frmOthers.h"
#include "session/core/ProgramState.h"
#include "er_record/discharge/frmDischargeMenu.h"
#include "discharge_instructions/SheetCommands.h"
#include "session/spelling/HunspellChecker.h"

namespace app {

void WireProgram()
{
    patients::WirePatientListCommands();
    patients::WireLookupCommands();
    registration::WireRegistrationCommands();
    patients::Links().RegistrationFromOPD = [](const QString& hospNum, const QString& opdIdNum) {
        registration::OpenRegistrationFromOPD(hospNum, opdIdNum);
    };
    chart::WireChartCommands();
    results::WireResultPages();
    nursing::WireNursingPages();
    nursing::WireProfilePages();
    chart::Hooks().UnloadExamPickers = requests::UnloadExamPickers;
    requests::WireRequestCommands();
    results::WireResultAlertWindows();
    chart::Links().HemodialysisNotification = [](const session::StayValues& stay) { requests::frmNotificationforHemodialysis::Open(stay); };
    chart::Links().ReprintLabRequests = [] {
        const chart::frmFinal& chart = chart::frmFinal::Instance();
        frmReprintLabFormBRLO::Show(chart::ChartFormPatientOf(chart), chart.txtDoctor2->text());
    };
    TissueOrders::clsHistopathRequest::SetFormOpener(
        [](const QString& idNum, bool editMode, const QString& /*employeeName*/) { requests::frmCytology::Open(idNum, editMode); });
    charges::WireChargeCommands();
    charges::WireChargeDialogCommands();
    // The request windows take the chart's header as it stands; the chart reloads its request lists after.
    const auto chartHeader = [] {
        const chart::frmFinal& chart = chart::frmFinal::Instance();
        return medication::ChartHeaderValues{chart.PatientHeaderValues(), chart.txtAccount->text()};
    };
    chart::Links().PharmacyEntry = [chartHeader](bool vaPatient, const QString& idNum, const QString& hospNum) {
        medication::OpenPharmacyRequestEntry(vaPatient, idNum, hospNum, chartHeader());
    };
    chart::Links().SupplyEntry = [chartHeader](bool vaPatient) { medication::OpenSupplyRequestEntry(vaPatient, chartHeader()); };
    chart::Links().PharmacyRequest = [chartHeader](bool vaPatient, const QString& idNum, const QString& hospNum, const QString& revenue) {
        medication::OpenPharmacyMenu(vaPatient, idNum, hospNum, revenue, chartHeader());
    };
    // The menu's request entry is the chart's own medicine request entry, which its F6 key opens: the right,
    // the account, the clearances, the final order and the cash basis are checked there, then the window
    // the switches choose opens and the chart reloads its requests.
    medication::MenuLinks().PharmacyEntry = [] { chart::frmFinal::Instance().Form_KeyDown(Qt::Key_F6); };
    medication::MenuLinks().SupplyEntry = [] { chart::frmFinal::Instance().CSR(); };
    medication::MenuLinks().Returns = [](bool supplies, const QString& idNum) { frmReturn::Open(supplies, idNum); };
    assessment::WireAssessmentLinks();
    assessment::WireWalkInAssessmentCommand();
    menu_reports::WireReportCommands();
    chart::Links().DischargeOrderCaseRate = [](const session::StayValues& stay, const QString& name, const QString& signedIn) {
        frmHBPSCaseRate::Open(stay, name, signedIn);
    };
    chart::Links().DischargeOrder = [](const session::StayValues& stay, const QString& name) { frmHBPS::Open(stay, name); };
    discharge_order::Links().ReloadPendingRequests = [] {
        if (chart::frmFinal::Loaded())
            chart::frmFinal::Instance().Reload_PendingRequests();
    };
    session::WireCommand(QStringLiteral("mnuCSFTemplate"), [] { modGlobals::Trap([] { frmCSFDoctors::Show(1); }); });
    chart::Links().StationDischarge = [] {
        chart::frmFinal& chart = chart::frmFinal::Instance();
        er_record::frmDischargeMenu::Show({chart.StayValuesOf(), chart.txtRoom->text(), [&chart](const QString& room) {
                                               chart.txtRoom->setText(room);
                                               chart.Timer1->start();
                                           }});
    };
    receivables::WireReceivableUpdateCommands();
    er_record::WireERRecordCommands();
    bedside::WireBedsideLinks();
    bedside::WireBedsideCommands();
    operating_room::WireOperatingRoomCommands();
    operating_room::Links().GetRVSDescription = [](const QString& code) { return discharge_order::data::GetRVSDescription(session::Db(), code); };
    operating_room::Links().GetRVSUnit = [](const QString& code) { return discharge_order::data::GetRVSUnit(session::Db(), code); };
    operating_room::Links().PHICRVSSearch = [](const QString& key) {
        const frmPHICRVS::Choice choice = frmPHICRVS::Choose(key);
        return operating_room::PHICRVSChoice{choice.PHICCode, choice.PHICDescription, choice.Unit};
    };
    chart::Links().ScheduleRequestStatus = [] { operating_room::frmScheduleRequestStatus::Open(); };
    chart::Links().ORClearanceOf = operating_room::ClearanceOf;
    chart::Links().ORClearanceDetails = operating_room::ClearanceDetails;
    discharge_instructions::WireDischargeInstructionCommands();
    chart::Links().DischargeInstructions = discharge_instructions::OpenSheet;
    // The spelling help, where this machine has the dictionary; without it the sheets go without.
    spelling::LoadSpellCheckerOnFirstUse([] { return spelling::HunspellChecker::Load(); });
}

}  // namespace app
