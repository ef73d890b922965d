#include "operating_room/scheduler/SchedulerHeader.h"

#include <stdexcept>

#include "chart/ChartData.h"
#include "chart/ChartRules.h"
#include "components/personfinder/PersonFinder.h"
#include "operating_room/record/ChartLookups.h"
#include "session/core/ProgramState.h"
#include "session/shared/Pick.h"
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

// What of the stay loaded: the current-patient values take only what was found.
struct Found {
    bool stay = false;    // the admission or the visit
    bool person = false;  // its patient's master record
};

Found LoadAdmission(PersonFinder::clsPatientSearch& search, const QString& idNum, const QString& hospNum, HeaderBoxes& boxes,
                    session::StayValues& stay)
{
    if (!search.ValidateAdmission(idNum))
        return {};
    const PersonFinder::AdmissionRecord& admission = search.Admission;
    boxes.txtPatient = PatientHeaderName(admission.Patient);
    boxes.txtSex = admission.Patient.Sex;
    boxes.txtStatus = admission.Patient.CivilStatus.Description;
    boxes.txtDob = BirthDateText(admission.Patient.BirthDate);
    boxes.txtDiagnosis = admission.History.AdmittingDiagnosis;
    boxes.txtHt = admission.History.Height;
    boxes.txtWt = admission.History.Weight;
    stay.AccountNumber = admission.Account.AccountNumber;
    boxes.txtAccount = modGlobals::GetPatientAccountInfo(idNum);
    stay.StationDescription = admission.Room.Station.Description;
    boxes.txtAge = admission.Age;
    boxes.txtRoom = admission.Room.RoomID;
    stay.RoomClassID = admission.Room.RoomClassID;
    stay.RoomRate = QString::number(admission.Room.RoomRate);
    boxes.txtDateAdmitted = chart::HeaderDateTime(admission.AdmissionDate);
    boxes.txtDateDischarged = chart::HeaderDateTime(admission.DischargeDate);
    stay.DaysAdmitted = DaysSince(admission.AdmissionDate);
    stay.AttendingDoctorCode = admission.AttendingDoctor1.Code;
    boxes.txtDoctor = admission.AttendingDoctor1.CompleteName;
    const bool person = search.PatientMaster.LoadPatient(hospNum);
    if (person) {
        stay.ChartAddress = search.PatientMaster.Address.CompleteAddress();
        stay.AccountNumber = search.PatientMaster.Account.AccountNumber;
        boxes.txtBloodType = search.PatientMaster.BloodType;
    }
    ShowHistory(chart::data::ReadAdmissionHistory(idNum), boxes);
    return {true, person};
}

Found LoadVisit(PersonFinder::clsPatientSearch& search, const QString& idNum, const QString& hospNum, HeaderBoxes& boxes,
                session::StayValues& stay)
{
    PersonFinder::OutPatientVisit& visit = search.PatientClass.clsOutPatient;
    if (!visit.OpenOutPatient(idNum, hospNum))
        return {};
    stay.RoomClassID = QStringLiteral("A");
    stay.AdmissionDate = chart::CurrentPatientDate(visit.AdmissionDate);
    stay.DischargeDate = chart::CurrentPatientDate(visit.DischargeDate);
    stay.RoomID = QStringLiteral("OPD");
    stay.RoomRate.clear();
    boxes.txtHt.clear();
    boxes.txtWt.clear();
    ShowHistory(chart::data::ReadVisitHistory(idNum), boxes);
    const bool person = visit.Patient.LoadPatient(hospNum);
    if (person) {
        boxes.txtRoom = QStringLiteral("ER/OPD");
        stay.StationDescription = QStringLiteral("ER/OP Department");
        boxes.txtPatient = PatientHeaderName(visit.Patient);
        boxes.txtSex = visit.Patient.Sex;
        boxes.txtStatus = visit.Patient.CivilStatus.Description;
        boxes.txtDob = BirthDateText(visit.Patient.BirthDate);
        boxes.txtAge = visit.Patient.Age;
        stay.AttendingDoctorCode = visit.Doctor1.Code;
        boxes.txtDoctor = session::Switches().Doc1AttendingDR() ? visit.Doctor1.CompleteName : visit.Doctor2.CompleteName;
        stay.AccountNumber = visit.Account.AccountNumber;
        boxes.txtAccount = visit.Account.AccountNumber.trimmed() != hospNum.trimmed() ? visit.Account.Company : QStringLiteral("PERSONAL");
    }
    boxes.txtDateAdmitted = chart::HeaderDateTime(visit.AdmissionDate);
    boxes.txtDateDischarged = chart::HeaderDate(visit.DischargeDate);
    stay.DaysAdmitted = DaysSince(visit.AdmissionDate);
    return {true, person};
}

}  // namespace

void LoadSchedulerPatientHeader(PersonFinder::clsPatientSearch& search, const QString& idNum, const QString& hospNum,
                                HeaderBoxes& boxes, session::StayValues& stay)
{
    // The days admitted count to the server's day as it is now.
    modGlobals::RefreshServerDate();
    stay.DaysAdmitted = 0;
    stay.Philhealth.clear();
    stay.Membership.clear();
    stay.AdmType.clear();
    boxes.lblPhilhealth1 = QStringLiteral(" ");

    const bool visit = chart::IsVisitNumber(idNum);
    const Found found = visit ? LoadVisit(search, idNum, hospNum, boxes, stay) : LoadAdmission(search, idNum, hospNum, boxes, stay);

    const chart::data::Membership membership = chart::data::ReadMembership(idNum);
    if (membership.found) {
        stay.Membership = membership.membership;
        stay.AdmType = membership.admType;
        stay.Philhealth = membership.membership;
    }
    const bool visitRule = visit && !session::Switches().OutInPHICSameChecking();
    if (visitRule)
        if (const std::optional<QString> flag = chart::data::ReadMasterPhilhealth(hospNum))
            stay.Philhealth = *flag;
    boxes.lblPhilhealth1 = QLatin1Char(' ') + chart::PhilhealthLabel(visitRule, stay.Philhealth);
    // The pick takes what the load found only when it is this stay; the window itself reads only its own.
    if (found.stay)
        session::RefreshPick(stay);
}

}  // namespace operating_room::scheduler
