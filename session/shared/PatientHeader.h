#pragma once
#include <QString>

namespace session {

// What the chart's header load found of its stay besides the boxes. The windows the chart opens print and
// price with these, as the chart loaded them: the Patient List's pick (CurrentPatient) changes with a
// click on another row, and another chart's load rewrites the chart's own values there.
struct StayValues {
    QString Company;      // the guarantor; "PERSONAL" when the account is the patient's own
    QString Membership;   // PhilHealth membership
    QString AdmType;      // PhilHealth admission type
    QString RoomClassID;  // the rate letter the chart prices with
    QString RoomRate;     // the admission room's rate; empty for a visit
};

// The chart's header as the windows it opens copy it, box by box: the patient, the stay and its doctors,
// with the stay's values that no box shows. The chart fills it at each header load; the charge,
// assessment and result pages read it from there, so none of them reaches into the chart's boxes.
struct PatientHeader {
    QString txtPatient;  // "LAST, FIRST MIDDLE"
    QString txtID;       // admission or visit number
    QString txtPno;      // hospital number
    QString txtDoctor1;
    QString txtDoctor2;
    QString txtDoctor3;
    QString txtDateAdmitted;
    QString txtDateDischarged;
    QString txtDob;
    QString txtRoom;
    QString txtAge;
    QString txtSex;
    QString txtBloodType;
    QString txtStatus;
    QString txtAdiet;
    QString txtDiagnosis;
    StayValues stay;
};

}  // namespace session
