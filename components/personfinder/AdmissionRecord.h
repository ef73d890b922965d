#pragma once
#include <QDateTime>
#include <QString>

#include "components/personfinder/PersonRecord.h"
#include "components/personfinder/Values.h"

namespace PersonFinder {

// The room of an admission: the room, its class and nursing station from the room catalogues, and the
// admission's daily rate (the room's own rate when the admission keeps none).
struct RoomValue {
    QString RoomID;
    QString RoomClassID;
    double RoomRate = 0;
    CodedValue Accomodation;  // the room class
    CodedValue Station;       // the nursing station
};

// The admission's history row (PATIENT_DATA..tbPatientHistory).
struct AdmissionHistory {
    QString AdmittingDiagnosis;
    QString AdmittingImpression;
    QString ChiefComplaint;
    QString FinalDiagnosis;
    QString Procedures;
    QString Height;
    QString Weight;
};

// An in-patient admission (PATIENT_DATA..tbPatient with tbPatient2 and tbPatientHistory).
struct AdmissionData {
    QString IdNumber;
    QString HospitalNumber;
    QDateTime AdmissionDate;
    QDateTime DischargeDate;  // invalid: not discharged
    QDateTime BillingDate;    // valid: billing has closed the account
    QString Age;              // the patient's whole years on the admission day
    CodedValue HowAdmitted;   // the code and "Ambulatory", "Armborne", "Wheelchair" or "Stretcher"
    RoomValue Room;
    AccountValue Account;
    DoctorValue AdmittingDoctor;
    DoctorValue AttendingDoctor1;
    DoctorValue AttendingDoctor2;
    DoctorValue ReferringDoctor;
    AdmissionHistory History;
    // Whether the department may still take requests and charges for the admission. Billing sets a flag
    // to 0 to place the account under cash basis for that department; a flag never set (NULL, or no
    // tbPatient2 row) leaves the department open.
    bool OkeyLab = true;
    bool OkeyXray = true;
    bool OkeyUltra = true;
    bool OkeyCT = true;
    bool OkeyHS = true;
    bool OkeyNU = true;
    bool OkeyPT = true;
    bool OkeyRTS = true;
    bool OkeyAU = true;
    bool OkeyPH = true;
    bool OkeyCS = true;
};

// The component's Admission (also PatientClass.clsAdmission): the in-patient admission last loaded, with
// its patient. A load that finds nothing leaves it empty; Refresh reads the loaded admission again.
class AdmissionRecord : public AdmissionData, public LoadedRow {
public:
    explicit AdmissionRecord(db::Connection* const& connection) : LoadedRow(connection), Patient(connection) {}
    AdmissionRecord(const AdmissionRecord&) = delete;
    AdmissionRecord& operator=(const AdmissionRecord&) = delete;

    PersonRecord Patient;

    // Loads the admission of that number (trimmed) and its patient; false, and the record empty, when
    // there is no such admission.
    bool Load(const QString& idNum);
    // Reads the loaded admission and its patient again; nothing happens while none is loaded.
    void Refresh();
    void Clear();

    // Discharges the admission of that number at the date and time given ("MM/dd/yyyy hh:mm:ss AM/PM"), with
    // the result (1 to 5) and disposition (1 to 6) codes, recording the user who discharged, the room left and
    // the attending doctor with it. True when it was discharged; false, with DischargeRefusal saying why, when the number names no
    // admission still in the hospital or a value is not one of its kind. On true the date text is rewritten
    // as stored. Errors of the server reach the caller.
    bool DischargePatient(const QString& idNum, QString& dischargeDate, const QString& result, const QString& disposition,
                          const QString& user, const QString& room, const QString& doctor);
    QString DischargeRefusal;
};

}  // namespace PersonFinder
