#pragma once
#include <QDateTime>
#include <QString>

#include "components/personfinder/PersonRecord.h"
#include "components/personfinder/Values.h"

namespace PersonFinder {

struct BroughtByValue {
    QString Code;  // the registration's brought-by code
};

// The visit's clinical history row (PATIENT_DATA..tbOutPatientHistory). The diagnoses are ICD codes
// with their descriptions from the ICD catalogue.
struct VisitHistory {
    QString ChiefComplaint;
    QString BloodPressure;  // "systolic/diastolic"
    QString PulseRate;
    QString Temperature;
    QString Weight;
    BroughtByValue BroughtBy;
    CodedValue Diagnosis1, Diagnosis2, Diagnosis3, Diagnosis4, Diagnosis5;
    QString Findings;
    QString Medications;

    // Diagnosis1 to Diagnosis5 by their number.
    const CodedValue& Diagnosis(int number) const;
};

// An ER or out-patient visit (PATIENT_DATA..tbOutPatient with tbOutPatientHistory).
struct VisitData {
    QString IdNumber;
    QString HospitalNumber;
    QDateTime AdmissionDate;
    QDateTime DischargeDate;  // invalid: not discharged
    QDateTime BillingDate;    // valid: billing has closed the account
    QString OPDStatus;        // the disposition letter
    QString OPDType;          // "N" new patient, "O" old
    QString HospPlan;         // "P" personal, "C" company
    AccountValue Account;
    DoctorValue Doctor1, Doctor2, Doctor3, Doctor4, Doctor5;
    CodedValue Service1, Service2, Service3, Service4, Service5;  // codes with the services' names
    VisitHistory OPDHistory;

    // Doctor1 to Doctor5 and Service1 to Service5 by their number.
    const DoctorValue& Doctor(int number) const;
    const CodedValue& Service(int number) const;
};

// The component's PatientClass.clsOutPatient: the ER or out-patient visit last opened, with its patient.
// An open that finds nothing leaves it empty; Refresh reads the opened visit again.
class OutPatientVisit : public VisitData, public LoadedRow {
public:
    explicit OutPatientVisit(db::Connection* const& connection) : LoadedRow(connection), Patient(connection) {}
    OutPatientVisit(const OutPatientVisit&) = delete;
    OutPatientVisit& operator=(const OutPatientVisit&) = delete;

    PersonRecord Patient;

    // Opens the visit of that number (trimmed) and its patient; when a hospital number is given (not
    // empty once trimmed), the visit must be that person's. False, and the record empty, otherwise.
    bool OpenOutPatient(const QString& idNum, const QString& hospNum = {});
    // Reads the opened visit and its patient again; nothing happens while none is open.
    void Refresh();
    void Clear();

    // The statement OpenOutPatient reads the visit with; its values are the visit's number and the hospital
    // number twice.
    static const QString& SelectStatement();

private:
    QString loadedHospNum_;
};

}  // namespace PersonFinder
