#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/Recordset.h"

// The ER patient index's statements: finding the person, the person's header data, the ER visits and
// their update history.
namespace patients {

struct PersonHeader {
    QString hospNum;
    QString lastName;
    QString firstName;
    QString middleName;
    QString houseStreet;
    QString barangay;
    QString town;
    QString province;
    QDate birthDate;  // invalid when the master file has none
    int age = 0;      // whole years on the server's day
    QString bloodType;
    QString sex;
};

// The hospital numbers of the persons the typed parts name: the person whose number is the first part
// (when the other two are empty), else the persons whose names begin with the three parts. At most two
// are given back: enough to tell one person from several. An apostrophe is looked for as registration
// stores it, a backquote (so is one in the pick list's search text).
QStringList FindPersons(const QString& lastName, const QString& firstName, const QString& middleName);

// The pick list over the master file by name, and its search text for the typed parts.
QString PersonPickQuery();
QString PersonPickCriteria(const QString& lastName, const QString& firstName, const QString& middleName);

std::optional<PersonHeader> LoadPerson(const QString& hospNum);

// Patient_Data..sp_ER_PatientIndex: the person's ER visits; column 2 holds the visit's IdNum.
db::Recordset ERVisits(const QString& hospNum);

// The person's update history, newest first: every ER record update of the person, and every station
// log row of a visit that has at least one update, each row once. Columns Date, Adm.#, User Name, Remarks.
db::Recordset RecordUpdateHistory(const QString& hospNum);

}  // namespace patients
