#include "operating_room/scheduler/SchedulerHeader.h"

#include <stdexcept>

#include "chart/ChartData.h"
#include "chart/ChartRules.h"
#include "components/personfinder/PersonFinder.h"
#include "operating_room/record/ChartLookups.h"
#include "session/core/ProgramState.h"
#include "session/lookups/PatientLookups.h"
#include "session/settings/clsParameters.h"
#include "session/shared/database/ServerClockHelpers.h"

namespace operating_room::scheduler {

namespace {

QString BirthDateText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

qint16 DaysSince(const QDateTime& admitted)
{
    return admitted.isValid() ? qint16(admitted.date().daysTo(session::App().session.ServerNow.date())) : qint16(0);
}

void ShowHistory(const chart::data::StayHistory& history, HeaderBoxes& boxes)
{
    if (!history.found)
        return;
    boxes.txtDiagnosis = history.admDiagnosis;
    boxes.txtHt = history.height;
    boxes.txtWt = history.weight;
}

void LoadAdmission(const QString& idNum, const QString& hospNum, HeaderBoxes& boxes)
{
    PersonFinder::clsPatientSearch& search = LoadedPatientSearch();
    if (!search.ValidateAdmission(idNum))
        return;
    const PersonFinder::AdmissionRecord& admission = search.Admission;
    session::CurrentPatientValues& current = session::App().patient.CurrentPatient;
    boxes.txtPatient = PatientHeaderName(admission.Patient);
    boxes.txtSex = admission.Patient.Sex;
    boxes.txtStatus = admission.Patient.CivilStatus.Description;
    boxes.txtDob = BirthDateText(admission.Patient.BirthDate);
    boxes.txtDiagnosis = admission.History.AdmittingDiagnosis;
    boxes.txtHt = admission.History.Height;
    boxes.txtWt = admission.History.Weight;
    current.AccountNumber = admission.Account.AccountNumber;
    boxes.txtAccount = modGlobals::GetPatientAccountInfo(idNum);
    current.StationDescription = admission.Room.Station.Description;
    boxes.txtAge = admission.Age;
    boxes.txtRoom = admission.Room.RoomID;
    current.RoomClassID = admission.Room.RoomClassID;
    current.RoomRate = QString::number(admission.Room.RoomRate);
    boxes.txtDateAdmitted = chart::HeaderDateTime(admission.AdmissionDate);
    boxes.txtDateDischarged = chart::HeaderDateTime(admission.DischargeDate);
    current.DaysAdmitted = DaysSince(admission.AdmissionDate);
    current.AttendingDoctorCode = admission.AttendingDoctor1.Code;
    boxes.txtDoctor = admission.AttendingDoctor1.CompleteName;
    if (search.PatientMaster.LoadPatient(hospNum)) {
        current.ChartAddress = search.PatientMaster.Address.CompleteAddress();
        current.AccountNumber = search.PatientMaster.Account.AccountNumber;
        boxes.txtBloodType = search.PatientMaster.BloodType;
    }
    ShowHistory(chart::data::ReadAdmissionHistory(idNum), boxes);
}

void LoadVisit(const QString& idNum, const QString& hospNum, HeaderBoxes& boxes)
{
    PersonFinder::OutPatientVisit& visit = LoadedPatientSearch().PatientClass.clsOutPatient;
    if (!visit.OpenOutPatient(idNum, hospNum))
        return;
    session::CurrentPatientValues& current = session::App().patient.CurrentPatient;
    current.RoomClassID = QStringLiteral("A");
    current.AdmissionDate = chart::CurrentPatientDate(visit.AdmissionDate);
    current.DischargeDate = chart::CurrentPatientDate(visit.DischargeDate);
    current.RoomID = QStringLiteral("OPD");
    current.RoomRate.clear();
    boxes.txtHt.clear();
    boxes.txtWt.clear();
    ShowHistory(chart::data::ReadVisitHistory(idNum), boxes);
    if (visit.Patient.LoadPatient(hospNum)) {
        boxes.txtRoom = QStringLiteral("ER/OPD");
        current.StationDescription = QStringLiteral("ER/OP Department");
        boxes.txtPatient = PatientHeaderName(visit.Patient);
        boxes.txtSex = visit.Patient.Sex;
        boxes.txtStatus = visit.Patient.CivilStatus.Description;
        boxes.txtDob = BirthDateText(visit.Patient.BirthDate);
        boxes.txtAge = visit.Patient.Age;
        current.AttendingDoctorCode = visit.Doctor1.Code;
        boxes.txtDoctor = session::Switches().Doc1AttendingDR() ? visit.Doctor1.CompleteName : visit.Doctor2.CompleteName;
        current.AccountNumber = visit.Account.AccountNumber;
        boxes.txtAccount = visit.Account.AccountNumber.trimmed() != hospNum.trimmed() ? visit.Account.Company : QStringLiteral("PERSONAL");
    }
    boxes.txtDateAdmitted = chart::HeaderDateTime(visit.AdmissionDate);
    boxes.txtDateDischarged = chart::HeaderDate(visit.DischargeDate);
    current.DaysAdmitted = DaysSince(visit.AdmissionDate);
}

}  // namespace

void LoadSchedulerPatientHeader(const QString& idNum, const QString& hospNum, HeaderBoxes& boxes)
{
    // The days admitted count to the server's day as it is now.
    modGlobals::RefreshServerDate();
    session::CurrentPatientValues& current = session::App().patient.CurrentPatient;
    current.DaysAdmitted = 0;
    current.Philhealth.clear();
    current.Membership.clear();
    current.AdmType.clear();
    boxes.lblPhilhealth1 = QStringLiteral(" ");

    const bool visit = chart::IsVisitNumber(idNum);
    if (visit)
        LoadVisit(idNum, hospNum, boxes);
    else
        LoadAdmission(idNum, hospNum, boxes);

    const chart::data::Membership membership = chart::data::ReadMembership(idNum);
    if (membership.found) {
        current.Membership = membership.membership;
        current.AdmType = membership.admType;
        current.Philhealth = membership.membership;
    }
    const bool visitRule = visit && !session::Switches().OutInPHICSameChecking();
    if (visitRule)
        if (const std::optional<QString> flag = chart::data::ReadMasterPhilhealth(hospNum))
            current.Philhealth = *flag;
    boxes.lblPhilhealth1 = QLatin1Char(' ') + chart::PhilhealthLabel(visitRule, current.Philhealth);
}

}  // namespace operating_room::scheduler
