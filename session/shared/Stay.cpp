#include "session/shared/Stay.h"

#include "session/core/ProgramState.h"

namespace session {

StayValues StayOfCurrentPatient(PickKey key, bool inPatientList)
{
    const CurrentPatientValues& pick = App().patient.CurrentPatient(key);
    StayValues stay;
    stay.HospNum = pick.HospNum;
    stay.IdNum = pick.IdNum;
    stay.PatientType = pick.PatientType;
    stay.PatientName = pick.PatientName;
    stay.Address = pick.Address;
    stay.RoomClassID = pick.RoomClassID;
    stay.RoomID = pick.RoomID;
    stay.RoomRate = pick.RoomRate;
    stay.AdmissionDate = pick.AdmissionDate;
    stay.DischargeDate = pick.DischargeDate;
    stay.AccountNumber = pick.AccountNumber;
    stay.Company = pick.Company;
    stay.ListRow = pick.ListRow;
    stay.InPatientList = inPatientList;
    return stay;
}

}  // namespace session
