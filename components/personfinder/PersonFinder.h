#pragma once
#include <QString>

#include "components/Component.h"
#include "components/personfinder/AdmissionRecord.h"
#include "components/personfinder/OutPatientVisit.h"
#include "components/personfinder/PersonRecord.h"

namespace db {
class Connection;
}

// The family's patient component: persons, in-patient admissions and ER or out-patient visits.
//
// LoadedAdmission is what it holds between calls: the person (PatientMaster), the admission (Admission,
// also PatientClass.clsAdmission) and the visit (PatientClass.clsOutPatient) last loaded, each kept until
// the next load of its kind. The Patient List loads it on a row click; other windows read it without
// loading again and call Refresh after their own saves (or after another workstation's, to see them).
//
//     auto& search = *App().components.PatientSearch;
//     if (search.ValidateAdmission(idNum) && !search.Admission.OkeyPH) ...      // an in-patient admission
//     if (search.PatientClass.clsOutPatient.OpenOutPatient(idNum, hospNum)) ... // an ER visit
//     search.RefreshLoadedAdmission(idNum);                                      // after a save
//
// Every value reaches the server bound; errors of the server reach the caller as DbError.
namespace PersonFinder {

class clsPatientSearch : public components::Component {
protected:
    // Before the records, which are made over it.
    db::Connection* connection_ = nullptr;

public:
    static constexpr const char* ProgId = "PersonFinder.clsPatientSearch";
    clsPatientSearch();

    // The first link of the start-up chain: the session's connection, and the hospital's MTS server
    // setting (read, left as it is). False without a connection.
    virtual bool InitConnection(db::Connection* connection, QString& mtsServerName);

    PersonRecord PatientMaster;
    struct Classes {
        explicit Classes(db::Connection* const& connection) : clsAdmission(connection), clsOutPatient(connection) {}
        AdmissionRecord clsAdmission;
        OutPatientVisit clsOutPatient;
    } PatientClass;
    AdmissionRecord& Admission = PatientClass.clsAdmission;

    // The person of that hospital number into PatientMaster; false (and PatientMaster empty) when none.
    virtual bool ValidatePatient(const QString& hospNum);
    // A person by name: the parts are matched as the beginnings of the last, first and middle names
    // (empty parts match any). One person found is loaded at once; several are offered in the pick list
    // "frmPatientSearchList" (hospital number, name, birth date, address); a last-name part that is a
    // hospital number, given alone, finds that person. False, and PatientMaster empty, when nobody is
    // found or the list closes without a choice.
    virtual bool ValidatePatient(const QString& lastName, const QString& firstName, const QString& middleName);
    // The in-patient admission of that number into Admission; false (and Admission empty) when none.
    virtual bool ValidateAdmission(const QString& idNum);

    // A room of the catalogue into Room (RoomID, Station with its description, RoomRate); false, and Room
    // empty, when the catalogue does not hold it.
    virtual bool ValidateRoom(const QString& roomId);
    RoomValue Room;

    // Refreshes LoadedAdmission for a visit or admission number: PatientClass.clsOutPatient for a number
    // ending in "B", Admission for any other.
    void RefreshLoadedAdmission(const QString& idNum);
};

}  // namespace PersonFinder
