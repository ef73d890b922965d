#include "patients/list/PatientPick.h"

#include "components/personfinder/Values.h"
#include "patients/list/PatientListData.h"
#include "patients/list/PatientMenus.h"
#include "patients/list/frmSearch.h"
#include "platform/ui/MsgBox.h"
#include "session/shared/Pick.h"

namespace patients {

namespace {

QString DateText(const QDateTime& value)
{
    return value.isValid() ? value.toString(QStringLiteral("M/d/yyyy h:mm:ss AP")) : QString();
}

// The guarantor: the patient's own account (an empty one too) is "PERSONAL".
void SetAccount(session::CurrentPatientValues& patient, const StayRecord& stay)
{
    const QString hospNum = patient.HospNum.trimmed();
    patient.AccountNumber = stay.AccountNum.trimmed().isEmpty() ? hospNum : stay.AccountNum.trimmed();
    patient.Company = PersonFinder::GuarantorCompany(hospNum, {stay.AccountNum, stay.Company});
}

PickResult NotFound(bool fromList)
{
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("No records found."));
    // Nothing may act on a visit that is not loaded.
    ClearPick();
    if (fromList) {
        EnablePatientMenus(false);
        DisableMenusOfPick();
    }
    return PickResult::NotFound;
}

}  // namespace

void ClearPick(const QString& patientType)
{
    session::Pick none;
    none.patient.PatientType = patientType;
    session::WritePick(none);
}

namespace {

// fromList: the Patient List's row click, which also sets the list's menus; a look-up's pick leaves them.
// The pick is made up here and written whole at the end, or not at all.
PickResult LoadPick(int row, const QString& hospNum, const QString& idNum, bool inPatients, bool fromList)
{
    session::Pick pick;
    session::CurrentPatientValues& patient = pick.patient;
    patient.HospNum = hospNum;
    patient.IdNum = idNum;
    patient.ListRow = qint16(row);
    if (hospNum.isEmpty() || idNum.isEmpty()) {
        session::WritePick(pick);
        return PickResult::EmptyRow;
    }
    pick.listPosition = qint16(row);

    if (const std::optional<PersonRecord> person = FindPerson(hospNum.trimmed())) {
        patient.PatientName = person->LastName.trimmed() + QStringLiteral(", ") + person->FirstName.trimmed() + QLatin1Char(' ') +
                              person->MiddleName.trimmed();
        patient.Address = person->CompleteAddress;
    }

    if (fromList)
        EnablePatientMenus(!inPatients);
    const std::optional<StayRecord> stay = inPatients ? FindAdmission(idNum) : FindVisit(idNum, hospNum);
    if (!stay)
        return NotFound(fromList);
    patient.AdmissionDate = DateText(stay->AdmissionDate);
    patient.DischargeDate = DateText(stay->DischargeDate);
    SetAccount(patient, *stay);
    if (inPatients) {
        patient.RoomClassID = stay->RoomClassID;
        patient.RoomID = stay->RoomID;
        patient.RoomRate = stay->RoomRate;
        patient.PatientType = QStringLiteral("I");
    } else {
        patient.RoomClassID = QStringLiteral("A");
        patient.RoomID = QStringLiteral("OPD");
        patient.PatientType = QStringLiteral("O");
    }
    session::WritePick(pick);
    if (fromList)
        EnableMenusAfterPick(!inPatients);
    return PickResult::Picked;
}

}  // namespace

session::StayValues PickedStay(session::PickKey key)
{
    return session::StayOfCurrentPatient(key, frmSearch::Loaded() && frmSearch::Instance(key).InPatientSelected());
}

PickResult PickPatient(int row, const QString& hospNum, const QString& idNum, bool inPatients)
{
    try {
        return LoadPick(row, hospNum, idNum, inPatients, true);
    } catch (...) {
        ClearPick();
        throw;
    }
}

PickResult PickVisit(const QString& hospNum, const QString& idNum)
{
    const bool admission = PersonFinder::PatientTypeOf(idNum) == QLatin1String("I");
    try {
        return LoadPick(0, hospNum, idNum, admission, false);
    } catch (...) {
        ClearPick();
        throw;
    }
}

}  // namespace patients
