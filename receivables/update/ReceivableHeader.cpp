#include "receivables/update/ReceivableHeader.h"

#include "chart/ChartData.h"
#include "components/personfinder/PersonFinder.h"
#include "session/shared/Stay.h"

namespace receivables {

namespace {

QString RightTrimmed(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// "LAST, FIRST MIDDLE"; the blank before the middle name stays when there is none.
QString HeaderName(const PersonFinder::PersonRecord& person)
{
    return RightTrimmed(person.LastName) + QStringLiteral(", ") + RightTrimmed(person.FirstName) + QLatin1Char(' ') +
           RightTrimmed(person.MiddleName);
}

QString DateText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

QString DateTimeText(const QDateTime& moment)
{
    return moment.isValid() ? QLocale::c().toString(moment, QStringLiteral("MM/dd/yyyy hh:mm:ss AP")) : QString();
}

qint16 DaysFrom(const QDateTime& admitted, const QDate& today)
{
    return admitted.isValid() ? qint16(admitted.date().daysTo(today)) : qint16(0);
}

void FillPerson(session::PatientHeader& h, const PersonFinder::PersonRecord& person)
{
    h.txtPatient = HeaderName(person);
    h.txtSex = person.Sex;
    h.txtStatus = person.CivilStatus.Description;
    h.txtDob = DateText(person.BirthDate);
}

void LoadVisit(PersonFinder::clsPatientSearch& search, const ReceivablePatientValues& account,
               session::StayValues& current, const ReceivableHeaderLoad& load, session::PatientHeader& h)
{
    PersonFinder::OutPatientVisit& visit = search.PatientClass.clsOutPatient;
    if (!visit.OpenOutPatient(account.IdNum, account.HospNum))
        return;
    current.RoomClassID = QStringLiteral("A");
    current.RoomID = QStringLiteral("OPD");
    if (visit.Patient.LoadPatient(account.HospNum)) {
        FillPerson(h, visit.Patient);
        h.txtAge = visit.Patient.Age;
        h.txtPno = visit.Patient.HospitalNumber;
        h.txtRoom = QStringLiteral("ER/OPD");
        current.StationDescription = QStringLiteral("ER/OP Department");
        current.AccountNumber = visit.Patient.Account.AccountNumber;
        h.txtID = visit.IdNumber;
        if (load.Doc1AttendingDR) {
            h.txtDoctor2 = visit.Doctor1.CompleteName;
            h.txtDoctor3 = visit.Doctor2.CompleteName;
        } else {
            h.txtDoctor1 = visit.Doctor1.CompleteName;
            h.txtDoctor2 = visit.Doctor2.CompleteName;
            h.txtDoctor3 = visit.Doctor3.CompleteName;
        }
    }
    h.txtDateAdmitted = DateTimeText(visit.AdmissionDate);
    h.txtDateDischarged = DateTimeText(visit.DischargeDate);
    current.DaysAdmitted = DaysFrom(visit.AdmissionDate, load.today);
}

void LoadAdmission(PersonFinder::clsPatientSearch& search, const ReceivablePatientValues& account,
                   session::StayValues& current, const ReceivableHeaderLoad& load, session::PatientHeader& h)
{
    if (!search.ValidateAdmission(account.IdNum))
        return;
    const PersonFinder::AdmissionRecord& admission = search.Admission;
    FillPerson(h, admission.Patient);
    h.txtDiagnosis = admission.History.AdmittingDiagnosis;
    current.StationDescription = admission.Room.Station.Description;
    h.txtAge = admission.Age;
    h.txtPno = admission.HospitalNumber;
    h.txtID = admission.IdNumber;
    h.txtRoom = admission.Room.RoomID;
    h.txtDateAdmitted = DateTimeText(admission.AdmissionDate);
    h.txtDateDischarged = DateTimeText(admission.DischargeDate);
    current.RoomClassID = admission.Room.RoomClassID;
    current.DaysAdmitted = DaysFrom(admission.AdmissionDate, load.today);
    h.txtDoctor2 = admission.AttendingDoctor1.CompleteName;
    h.txtDoctor3 = admission.AttendingDoctor2.CompleteName;
    h.txtDoctor1 = admission.AdmittingDoctor.CompleteName;
    if (search.PatientMaster.LoadPatient(h.txtPno)) {
        current.ChartAddress = search.PatientMaster.Address.CompleteAddress();
        current.AccountNumber = search.PatientMaster.Account.AccountNumber;
        h.txtBloodType = search.PatientMaster.BloodType;
    }
    h.txtAdiet = chart::data::ReadDiet(h.txtID).value_or(QString());
}

}  // namespace

session::PatientHeader LoadReceivableHeader(PersonFinder::clsPatientSearch& search, ReceivablePatientValues& account,
                                            session::StayValues& current, const ReceivableHeaderLoad& load)
{
    current.DaysAdmitted = 0;
    current.IdNum = account.IdNum;
    current.HospNum = account.HospNum;
    current.PatientType = PersonFinder::IsVisitNumber(account.IdNum) ? QStringLiteral("O") : QStringLiteral("I");
    current.Company = account.Company;
    // The late charges are priced at the account's own PhilHealth rate, never at that of a chart open elsewhere.
    current.IsERPhicCharge = load.phicCharge && chart::data::HasErPhicCharge(account.IdNum);
    session::PatientHeader h;
    if (PersonFinder::IsVisitNumber(account.IdNum))
        LoadVisit(search, account, current, load, h);
    else
        LoadAdmission(search, account, current, load, h);
    const chart::data::Membership membership = chart::data::ReadMembership(h.txtID);
    if (membership.found) {
        account.Membership = membership.membership;
        account.AdmType = membership.admType;
    }
    return h;
}

}  // namespace receivables
