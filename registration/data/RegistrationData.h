#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace db {
class Connection;
}

// Registration's statements: every read the registration window makes of the hospital's databases, as
// typed functions over the session connection. A database error throws DbError to the caller.
namespace registration::data {

// An entry of a list with the code behind it.
struct ListEntry {
    QString text;
    QString code;
};

// The active patient classes (BUILD_FILE..tbcoPatientClass) and admission types, in the server's order.
QList<ListEntry> ActivePatientClasses();
QList<ListEntry> ActiveAdmissionTypes();

// The person's stored dependents, each row its name and birth date, then any further columns.
QList<QStringList> MasterDependents(const QString& hospNum);

// Whether a master record has the hospital number.
bool HospitalNumberOnFile(const QString& hospNum);

// Whether a master record has these names and was born on that day. Inside a save's transaction the rows read
// (or the place where one would be) stay locked, so that two workstations cannot both find none.
bool PersonOnFile(db::Connection& conn, const QString& lastName, const QString& firstName, const QString& middleName,
                  const QDate& birthDate);

// Whether the person counts as an old patient: one with a visit or admission before today.
bool IsOldPatient(const QString& hospNum);
// The person's PWD card number (tbMaster.PWDID); none when the person is not on file.
std::optional<QString> PwdCardNumber(const QString& hospNum);
// The person's patient class code (tbMaster.PatientType, empty when none); none when not on file.
std::optional<QString> MasterPatientType(const QString& hospNum);

// The code look-ups of the window's coded boxes.
enum class Lookup {
    CivilStatus,
    Nationality,
    Religion,
    Town,
    Doctor,
    Service,
    ChiefComplaint,
    Vessel,
    Hospital,
    PatientClass,
    AdmissionType,
    Company,
    Diet,
};

struct CodeLookupDef {
    Lookup lookup;
    QString caption;  // the pick list's caption
    // Rows matching the typed text, bound to its one '?': column Description first, Code second (the
    // order the pick list shows), then the further columns the window reads, by name.
    QString query;
    // Shown (critical icon, "Notification") when nothing matches; empty: nothing matching opens the list.
    QString noMatchMessage = {};
    bool emptyOpensList = false;  // an empty text goes to the pick list without the direct match
};

const CodeLookupDef& LookupDefinition(Lookup lookup);
const QList<CodeLookupDef>& LookupDefinitions();

// The rows of the look-up's query for the typed text, each by column name.
QList<QVariantMap> FindCodeRows(const CodeLookupDef& definition, const QString& text);

}  // namespace registration::data
