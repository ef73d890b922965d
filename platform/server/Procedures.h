#pragma once
#include "platform/db/Connection.h"
#include "platform/db/ProcedureRegistry.h"

// Each database's procedures register themselves from one function in their own source file.
namespace server {

// A procedure's text argument without the blanks around it, as the procedures compare codes and numbers; a
// NULL or missing one is an empty text, as a quoted '' would be.
inline QString TextArg(const db::CallContext& ctx, int index)
{
    const QString text = ctx.Text(index).trimmed();
    return text.isNull() ? QStringLiteral("") : text;
}

// A procedure's declared parameter names, '@' included, in order.
inline QStringList Params(std::initializer_list<const char*> names)
{
    QStringList params;
    for (const char* name : names)
        params.append(QLatin1String(name));
    return params;
}

// A procedure's date argument as the store keeps dates; NULL when none or an empty text was sent. A text
// the server cannot read as a date is refused, as the server refuses it, rather than stored as text.
// So is a day outside the server's calendar (before 1753 or after 9999).
QVariant DateArg(const db::CallContext& ctx, int index);
// A procedure's int argument: NULL or an empty text is 0, a number loses its fraction; a text that is not
// whole digits ("2.9", "1e10", "nan") or a value beyond an int is refused with the server's error.
int IntArg(const db::CallContext& ctx, int index);

void AddPatientDataProcedures(db::ProcedureRegistry& registry);
void AddStationProcedures(db::ProcedureRegistry& registry);
void AddPasswordProcedures(db::ProcedureRegistry& registry);
void AddBuildFileProcedures(db::ProcedureRegistry& registry);
void AddRadiologyProcedures(db::ProcedureRegistry& registry);
void AddExamRequestProcedures(db::ProcedureRegistry& registry);
void AddRateProcedures(db::ProcedureRegistry& registry);
void AddInventoryProcedures(db::ProcedureRegistry& registry);
// The patient look-ups of the ER: master search, code pick lists, patient index, registered patients,
// patients for admission and patients sent from the outpatient department.
void AddMasterSearchProcedures(db::ProcedureRegistry& registry);
void AddCodeLookupProcedures(db::ProcedureRegistry& registry);
void AddPatientIndexProcedures(db::ProcedureRegistry& registry);
void AddRegisteredPatientProcedures(db::ProcedureRegistry& registry);
void AddERAdmissionProcedures(db::ProcedureRegistry& registry);
void AddOPDCommunicationProcedures(db::ProcedureRegistry& registry);
void AddRegistrationProcedures(db::ProcedureRegistry& registry);
void AddPatientMasterProcedures(db::ProcedureRegistry& registry);

// Draws the next number of a PATIENT_DATA..tbERCounter counter inside the caller's transaction.
qint64 NextCounter(db::Connection& conn, const QString& counter);
void AddPatientListProcedures(db::ProcedureRegistry& registry);
// Registration's status checks and the unpaid-bill warning's log.
void AddStatusCheckProcedures(db::ProcedureRegistry& registry);
// Registration's account options (accredited doctors) and the admission data check.
void AddAccreditedDoctorProcedures(db::ProcedureRegistry& registry);
void AddAdmissionHistoryProcedures(db::ProcedureRegistry& registry);
// The registration's extras: the person's further master data and the site panel.
void AddRegistrationExtrasProcedures(db::ProcedureRegistry& registry);
// What the main window's alert timers poll.
void AddAlertProcedures(db::ProcedureRegistry& registry);
// The revocation of a registration and its precondition on posted charges.
void AddRegistrationRevocationProcedures(db::ProcedureRegistry& registry);
// The procedures the registration save calls.
void AddRegistrationSaveProcedures(db::ProcedureRegistry& registry);
// The chart's header checks and the exam catalogues of its lists.
void AddChartProcedures(db::ProcedureRegistry& registry);
// The results the chart's result tab lists and the radiology result print's procedures.
void AddResultProcedures(db::ProcedureRegistry& registry);
// The nurses' documentation: vital signs, nurses' notes and the level of care.
void AddNursingProcedures(db::ProcedureRegistry& registry);
// The patient profile's and the clinical summary's procedures.
void AddNurseProfileProcedures(db::ProcedureRegistry& registry);
// Post Charges: the departments it charges and the posted list.
void AddChargeProcedures(db::ProcedureRegistry& registry);
// The cash assessments: the lines paid under a receipt.
void AddAssessmentProcedures(db::ProcedureRegistry& registry);
// The discharge order: its notice, coded rows, checklist, additional fee and time rules.
void AddDischargeOrderProcedures(db::ProcedureRegistry& registry);

}  // namespace server

namespace server {
// The laboratory's tabular result procedures and the heart station's lists.
void AddLabHeartResultProcedures(db::ProcedureRegistry& registry);
}  // namespace server

namespace server {
// Sending requests to the departments, taking them back, the departments' charging at request time and
// the laboratory request-form lines.
void AddNurseRequestProcedures(db::ProcedureRegistry& registry);
// The lists behind the result alerts: panic values, results to release, verified results to print, and
// the radiology examinations of a patient.
void AddResultAlertProcedures(db::ProcedureRegistry& registry);
// The parameter names "@Value1" to "@Value<count>" of a procedure that takes its values by position.
inline QStringList NumberedParams(int count)
{
    QStringList params;
    for (int i = 1; i <= count; ++i)
        params << QStringLiteral("@Value%1").arg(i);
    return params;
}
// The chart's standard operating procedures, station report staging, clinical departments and OR
// schedule request.
void AddChartStationProcedures(db::ProcedureRegistry& registry);
// The hemodialysis notifications.
void AddHemodialysisProcedures(db::ProcedureRegistry& registry);
// The cytology and surgical pathology request forms.
void AddLabRequestFormProcedures(db::ProcedureRegistry& registry);
// The charge-line dialogs: ER packages, mark-up types, pipe-in oxygen.
void AddChargeDialogProcedures(db::ProcedureRegistry& registry);
// The operating room's record save.
void AddOperatingRoomProcedures(db::ProcedureRegistry& registry);

// A charge slip's print buffer, its oxygen readings and heart-station records.
void AddChargePostingProcedures(db::ProcedureRegistry& registry);
}  // namespace server

namespace server {
// The revocation of posted charges: what is left of a line, and the reversal of a service or fee.
void AddChargeRevocationProcedures(db::ProcedureRegistry& registry);
}  // namespace server

namespace server {
// The bedside forms: a stay's doctors, the station log line, the SMS notice, height and weight, the diet.
void AddBedsideProcedures(db::ProcedureRegistry& registry);
// The discharge instruction sheet: the stored sheet, its write, the take-home medicines and the home care plan.
void AddDischargeInstructionProcedures(db::ProcedureRegistry& registry);
}  // namespace server
