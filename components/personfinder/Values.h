#pragma once
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <utility>

#include "platform/db/Recordset.h"

namespace db {
class Connection;
}

// The small values the patient component's records are made of, and the helpers they share.
// Dates: an invalid QDate or QDateTime is the system's zero date, "no such date".
namespace PersonFinder {

// A code of a catalogue with its description (civil status, nationality, religion, service, diagnosis).
struct CodedValue {
    QString Code;
    QString Description;
};

// A doctor of an admission or a visit: the code, and the name from the doctors' catalogue as
// "LAST, FIRST MIDDLE"; both empty when there is no such doctor.
struct DoctorValue {
    QString Code;
    QString CompleteName;
};

// The guarantor of a person, an admission or a visit: the account number (the person's own hospital
// number for a personal account) and the company's name, empty when the account is no company's.
struct AccountValue {
    QString AccountNumber;
    QString Company;
};

// The guarantor as a stay's papers name it: "PERSONAL" when the account is the patient's own (an empty
// account is), else the company's name.
QString GuarantorCompany(const QString& hospNum, const AccountValue& account);

struct AddressValue {
    QString HouseStreet;
    QString Barangay;
    QString Town;
    QString Province;
    QString ZipCode;
    // House and street, barangay, town and province, the empty ones left out, joined by ", ".
    QString CompleteAddress() const;
};

struct ContactValue {
    QString ContactName, ContactAddress, ContactTelNumber, ContactRelationship;
};
struct EmployerValue {
    QString EmployerName, EmployerAddress, EmployerTelNumber;
};
struct FatherValue {
    QString FatherName, FatherAddress, FatherTelNumber;
};
struct MotherValue {
    QString MotherName, MotherAddress, MotherTelNumber;
};
struct SpouseValue {
    QString SpouseName, SpouseAddress, SpouseTelNumber;
};

// Whole years from the birth date to the day, by the calendar (the birthday reached or not); -1 when
// either date is missing or the birth date lies after the day.
int AgeInYears(const QDate& birthDate, const QDate& on);
// An age as the records hold it: the whole years as text, empty when there is no age.
QString AgeText(const QDate& birthDate, const QDate& on);

// "LAST, FIRST MIDDLE" from the three parts, each trimmed; the middle name and its blank left out when empty.
QString CompleteName(const QString& lastName, const QString& firstName, const QString& middleName);

// How a patient came in, from the one-letter code: "Ambulatory", "Armborne", "Wheelchair", "Stretcher";
// empty for any other code.
QString HowAdmittedText(const QString& code);

// True for the number of an ER or out-patient visit: it ends in "B" once trimmed.
bool IsVisitNumber(const QString& idNum);
// The patient type of a stay, as the program-wide patient values carry it: "O" for a visit, "I" for an
// admission.
QString PatientTypeOf(const QString& idNum);

// The session connection a record works on; throws DbError while the component has none.
db::Connection& Connected(db::Connection* connection);

// A look-up of codes by "IN (?, ...)". The statements for one to five codes (a record's numbered codes) are
// composed once and kept: the connection finds a statement it has prepared fastest by the very text it was
// given before. More codes compose theirs on each call.
class InLookup {
public:
    explicit InLookup(const QString& head);  // the statement up to its "IN ("
    QString Statement(qsizetype codes) const;

private:
    static QString Compose(const QString& head, qsizetype codes);
    QString head_;
    std::array<QString, 6> kept_;
};

// The look-up of descriptions in one catalogue, reading Code and Description. `table`, `codeColumn` and
// `descriptionColumn` are this component's own constants, never outside text.
InLookup CatalogueLookup(const char* table, const char* codeColumn, const char* descriptionColumn);

// The names of a record's few codes as a catalogue gave them: each trimmed code in upper case with its name,
// in the catalogue's order. A record asks for five codes at most, so a list searched from its end answers
// as quickly as a hash and costs none of a hash's making.
struct CodeNames {
    QList<std::pair<QString, QString>> byCode;
};

// The doctors' names ("LAST, FIRST MIDDLE") of the codes that the catalogue knows, by trimmed code.
CodeNames DoctorNames(db::Connection& conn, const QStringList& codes);
// The descriptions of the codes in a catalogue (a CatalogueLookup), by trimmed code.
CodeNames Descriptions(db::Connection& conn, const InLookup& catalogue, const QStringList& codes);

// What the component's records share: the connection they read on (the component's, which start-up may
// set after the record is made) and the number of the row last loaded, which Refresh reads again.
class LoadedRow {
public:
    // The number last loaded (or written); empty while none is.
    const QString& LoadedNumber() const { return loaded_; }

protected:
    explicit LoadedRow(db::Connection* const& connection) : connection_(connection) {}
    // The connection; throws DbError while the component has none.
    db::Connection& Conn() const;
    // The statement's rows for the number (trimmed) and the further values; no rows for an empty number.
    db::Recordset Read(const QString& statement, const QString& number, QVariantList more = {}) const;

    db::Connection* const& connection_;
    QString loaded_;
};

// The entry of DoctorNames or Descriptions for a code, matched as the server matches codes (trimmed, any letter
// case); where the catalogue gave a code twice, its last row.
QString ForCode(const CodeNames& names, const QString& code);

}  // namespace PersonFinder
