#include "session/shared/Pick.h"

ER_PICK_OPENER(Pick)

namespace session {

namespace {

PickKey Key()
{
    return openers::Pick::Key();
}

PickMark& Mark()
{
    static PickMark mark = 0;
    return mark;
}

bool SameVisit(const QString& a, const QString& b)
{
    return !a.trimmed().isEmpty() && a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

void Store(const Pick& pick)
{
    PatientValues& values = App().patient;
    values.CurrentPatient(Key()) = pick.patient;
    values.PatientListPosition(Key()) = pick.listPosition;
}

}  // namespace

PickMark WritePick(const Pick& pick)
{
    Store(pick);
    return ++Mark();
}

PickMark CurrentPickMark()
{
    return Mark();
}

Pick PickNow(PickKey key)
{
    return {App().patient.CurrentPatient(key), App().patient.PatientListPosition(key)};
}

void WriteChartVisit(const QString& idNum, const QString& hospNum)
{
    App().patient.ChartPatient(Key()) = {idNum, hospNum};
}

void GiveBackPick(const Pick& kept, PickMark since)
{
    if (Mark() == since)
        WritePick(kept);
}

void RefreshPick(const StayValues& stay)
{
    Pick pick = PickNow(Key());
    CurrentPatientValues& p = pick.patient;
    if (!SameVisit(p.IdNum, stay.IdNum) || !SameVisit(p.HospNum, stay.HospNum))
        return;
    p.RoomClassID = stay.RoomClassID;
    p.RoomID = stay.RoomID;
    p.RoomRate = stay.RoomRate;
    p.AdmissionDate = stay.AdmissionDate;
    p.DischargeDate = stay.DischargeDate;
    p.ChartAddress = stay.ChartAddress;
    p.StationDescription = stay.StationDescription;
    p.DaysAdmitted = stay.DaysAdmitted;
    p.AttendingDoctorCode = stay.AttendingDoctorCode;
    p.Membership = stay.Membership;
    p.AdmType = stay.AdmType;
    p.Philhealth = stay.Philhealth;
    // The same pick, as its visit now stands: a window that took the pick over still finds it its own.
    Store(pick);
}

}  // namespace session
