#pragma once
#include <QString>

#include "session/core/PickKey.h"

namespace session {

// One visit (an ER or out-patient visit, or an admission) as a window opened for it holds it: every value
// of the patient and the stay that the window prints, prices, checks or saves with. Its opener makes it,
// from the Patient List's pick (patients::PickedStay) or from the window that opens it (the chart hands its
// own stay to every window it opens), and the window keeps its copy: once open, it reads nothing of the
// program-wide patient values, which the next click in a list or the next chart's load rewrites.
struct StayValues {
    QString HospNum;
    QString IdNum;
    QString PatientType;  // "I" in-patient, "O" ER or out-patient visit, "" not settled
    QString PatientName;  // last, ", ", first, " ", middle
    QString Address;
    QString RoomClassID;  // the rate letter the stay prices with
    QString RoomID;
    QString RoomRate;     // the admission room's rate; empty for a visit
    QString AdmissionDate;
    QString DischargeDate;  // "" when there is none
    QString AccountNumber;
    QString Company;        // the guarantor; "PERSONAL" when the account is the patient's own
    qint16 ListRow = 0;     // the Patient List row it was picked from; 0 when none

    // What the chart finds when it loads the stay's header.
    QString ChartAddress;
    QString StationDescription;
    qint16 DaysAdmitted = 0;
    QString AttendingDoctorCode;
    QString Membership;  // PhilHealth membership
    QString AdmType;     // PhilHealth admission type
    QString Philhealth;
    bool IsERPhicCharge = false;  // the visit is charged at PhilHealth's rate (switch ERPxPHICAmountCharge)
    QString TransplantCode;
    QString DialysisCode;
    QString TransplantLabel;
    QString DialysisLabel;
    // The patient's last Z-package transaction, as the stay's own check found it.
    QString LastZPackageTransaction;

    // The Patient List showed in-patients ("In Patient") when the stay was picked: the windows that the
    // list's mode governs (view-only admissions, the in-patient forms) follow this, not the list's mode now.
    bool InPatientList = false;

    // A visit number ends in "B"; any other is an admission.
    bool IsVisit() const { return IdNum.trimmed().endsWith(QLatin1Char('B')); }
    bool Empty() const { return IdNum.trimmed().isEmpty() && HospNum.trimmed().isEmpty(); }
};

// The stay of the last pick of a patient list, as the program-wide values hold it now (inPatientList: the
// Patient List's mode at that moment). Only the pick's own values: what the chart's header load adds to the
// program-wide values (doctor, address, membership, tags) is of whichever chart loaded last, so a window
// opened from a list that needs one of those reads it for its own visit. Only the places that open a
// window make a stay this way: with their key.
StayValues StayOfCurrentPatient(PickKey key, bool inPatientList);

}  // namespace session
