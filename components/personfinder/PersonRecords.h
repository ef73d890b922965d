#pragma once
#include <QString>

#include "components/Component.h"

// The patient record the medicine returns and the list of posted medicines show in their headers: one
// visit (an ER or out-patient visit, an IdNum ending in "B", or an admission) with its patient, doctor,
// room and station, all as text.
namespace PersonRecords {

class Patient : public components::ConnectedComponent {
public:
    static constexpr const char* ProgId = "PersonRecords.Patient";
    Patient() : ConnectedComponent(QString::fromLatin1(ProgId)) {}

    virtual bool InitConnect(const QString& connectionString) { return Connect(connectionString); }

    // Loads the visit of that IdNum (trimmed); false, and every value empty, when there is none.
    // Errors of the server reach the caller as DbError.
    virtual bool LoadInfo(const QString& idNum);

    QString AdmissionNumber;
    QString HospitalNumber;
    QString StationID;
    QString Station;
    QString PatientName;
    QString Doctor;    // the attending doctor's name
    QString DoctorID;  // and his code
    QString RoomNumber;
    QString Room;  // the same room, as some callers name it
    QString Age;   // whole years at the server's date; empty without a birth date
    QString Sex;

private:
    void Clear();
};

}  // namespace PersonRecords
