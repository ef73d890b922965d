#pragma once
#include <QString>

#include "session/shared/Stay.h"

namespace PersonFinder {
class clsPatientSearch;
}

// The header of the OR schedule request entry: the stay's patient, dates, doctor, diagnosis, guarantor and
// PhilHealth type, kept in the window's own stay; the current-patient values other windows read after it
// are written from it.
namespace operating_room::scheduler {

// The header's boxes by name, as the window shows them.
struct HeaderBoxes {
    QString txtPatient, txtSex, txtStatus, txtDob, txtAge, txtRoom;
    QString txtDateAdmitted, txtDateDischarged, txtDoctor, txtDiagnosis;
    QString txtBloodType, txtHt, txtWt, txtAccount;
    QString lblPhilhealth1;  // " NON-PHIC", " WITH-PHIC" or " " and the membership
};

// Loads the admission (a number not ending in "B") or the ER visit, through the window's own patient
// search, into the boxes and the window's stay, then writes what it found into the current-patient values;
// a stay that does not load leaves the boxes and those values as given. The PhilHealth type is set either
// way. Database errors reach the caller.
void LoadSchedulerPatientHeader(PersonFinder::clsPatientSearch& search, const QString& idNum, const QString& hospNum,
                                HeaderBoxes& boxes, session::StayValues& stay);

}  // namespace operating_room::scheduler
