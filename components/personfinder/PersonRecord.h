#pragma once
#include <QDate>
#include <QString>

#include "components/personfinder/Values.h"

namespace db {
class Connection;
}

namespace PersonFinder {

// What the master patient file holds of a person (PATIENT_DATA..tbMaster, the religion from tbMaster2).
struct PersonData {
    QString HospitalNumber;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString Sex;      // "M" or "F"
    QDate BirthDate;  // invalid: none recorded
    QString Age;      // whole years at the server's date when loaded; empty without a birth date
    QString BirthPlace;
    QString BloodType;
    QString Occupation;
    QString telnumber;
    CodedValue CivilStatus;
    CodedValue Nationality;
    CodedValue religion;  // kept in tbMaster2; Update does not write it
    AddressValue Address;
    AccountValue Account;
    ContactValue Contact;
    EmployerValue Employer;
    FatherValue Father;
    MotherValue Mother;
    SpouseValue Spouse;
};

// A person of the master patient file: the component's PatientMaster, and the Patient of a loaded
// admission or visit.
//
// A load that finds nobody leaves the record empty, so that no caller reads an earlier person's data as
// the one it asked for; Refresh reads the loaded person again and empties the record when the person is
// gone.
class PersonRecord : public PersonData, public LoadedRow {
public:
    // The record works on the connection the component holds (the pointer may be set later).
    explicit PersonRecord(db::Connection* const& connection) : LoadedRow(connection) {}
    PersonRecord(const PersonRecord&) = delete;
    PersonRecord& operator=(const PersonRecord&) = delete;

    // Loads the person of that hospital number (trimmed); false, and the record empty, when there is none.
    bool LoadPatient(const QString& hospNum);
    // Reads the loaded person again; nothing happens while none is loaded.
    void Refresh();
    // Writes the record into the master file on the session connection, inside the caller's transaction.
    // A person whose HospitalNumber is on file is updated; any other is added: under the number given
    // (an old patient's typed number), or, when HospitalNumber is empty, under a new number that the
    // hospital server draws, which HospitalNumber then holds. Town and province follow the zip code's row
    // of the address catalogue when it has one. A database error is thrown to the caller (DbError).
    void Update();
    // Draws the new number Update would draw into an empty HospitalNumber, so that a caller can set what
    // follows from the number (the person's own account) before the person's row is written, once.
    // Inside the caller's transaction, like Update.
    void DrawNumberIfNone();

    void Clear();

    // The statement LoadPatient reads the person with; its one value is the hospital number.
    static const QString& SelectStatement();

private:
    // The number DrawNumberIfNone drew and no row holds yet: Update adds the person under it without
    // asking the master file first.
    QString drawnNotWritten_;
};

}  // namespace PersonFinder
