#pragma once
#include <QString>

#include "session/shared/Stay.h"

namespace session {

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
