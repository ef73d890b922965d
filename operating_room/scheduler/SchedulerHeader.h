#pragma once
#include <QString>

// The header of the OR schedule request entry: the stay's patient, dates, doctor, diagnosis, guarantor and
// PhilHealth type, and the current-patient values other windows read after it.
namespace operating_room::scheduler {

// The header's boxes by name, as the window shows them.
struct HeaderBoxes {
    QString txtPatient, txtSex, txtStatus, txtDob, txtAge, txtRoom;
    QString txtDateAdmitted, txtDateDischarged, txtDoctor, txtDiagnosis;
    QString txtBloodType, txtHt, txtWt, txtAccount;
    QString lblPhilhealth1;  // " NON-PHIC", " WITH-PHIC" or " " and the membership
};

// Loads the admission (a number not ending in "B") or the ER visit into the boxes and the current-patient
// values; a stay that does not load leaves the boxes as given. The PhilHealth type is set either way.
// Database errors reach the caller.
void LoadSchedulerPatientHeader(const QString& idNum, const QString& hospNum, HeaderBoxes& boxes);

}  // namespace operating_room::scheduler
