#include "registration/data/VisitGuards.h"

#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "registration/data/EditLoadData.h"
#include "registration/data/RegistrationData.h"
#include "session/checks/CheckRules.h"
#include "session/shared/database/VisitGuard.h"

namespace registration {

const QString kChangedElsewhere = QStringLiteral(
    "This patient's registration was changed at another workstation since you opened it. Nothing was saved; "
    "what you typed is still in the window.\n\nClose the window and open the registration again to see the other "
    "workstation's changes.");
const QString kRevokedElsewhere = modGlobals::RevokedWords().text;
const QString kAlreadyRegistered = QStringLiteral("Patient is already registered.");
const QString kSameNameAndBirthDate = QStringLiteral(
    "Sorry, a record was found with the same patient name and birth date.\n\n"
    "Please use existing hospital number of the patient.\n"
    "Click Ignore Entries button then Search Patient to find the patient's records.");

Refused::Refused(const QString& text, const QString& title)
    : std::runtime_error(text.toStdString()), text_(text), title_(title)
{
}

Refused::Refused(const modGlobals::VisitRefused& refused) : Refused(refused.Words().text, refused.Words().title)
{
}

namespace {

// The rows the registration window shows and its save writes, by the key they hang on: every column of each.
struct SnapshotTable {
    const char* table;
    const char* key;  // the column the visit's or person's number is in
    bool byPerson;    // keyed by the hospital number, else by the visit's number
};

constexpr SnapshotTable kSnapshotTables[] = {
    {"PATIENT_DATA..tbOutPatient", "IDNum", false},      {"PATIENT_DATA..tbOutPatientHistory", "IDNum", false},
    {"PATIENT_DATA..tbERMaster", "IDNum", false},        {"PATIENT_DATA..tbInformant", "IDNum", false},
    {"PATIENT_DATA..tbMaster", "HospNum", true},         {"PATIENT_DATA..tbMaster2", "HospNum", true},
    {"PATIENT_DATA..tbMasterDependent", "SeqNum", true},
};

bool Exists(db::Connection& conn, const char* check, const QString& idNum)
{
    return modGlobals::checks::Exists(conn, modGlobals::checks::FindCheck(check), {idNum});
}

// An OR schedule request of the visit that the operating room has neither confirmed nor seen revoked, where
// the server keeps the program's own table of them.
bool HasOpenORScheduleRequest(db::Connection& conn, const QString& idNum)
{
    const QString table = QStringLiteral("SCHEDULE..tbORScheduleRequest");
    if (!db::ServerHasColumns(conn, table, {QStringLiteral("IDNum"), QStringLiteral("Status")}))
        return false;
    return !conn.Open(QStringLiteral("SELECT TOP 1 1 FROM SCHEDULE..tbORScheduleRequest WHERE IDNum = ? "
                                     "AND LTRIM(RTRIM(ISNULL(Status, ''))) NOT IN ('Confirmed', 'Revoked')"),
                      {idNum})
                .Eof();
}

}  // namespace

StoredVisit ReadStoredVisit(db::Connection& conn, const QString& hospNum, const QString& idNum)
{
    QList<modGlobals::LoadedRows> parts;
    for (const SnapshotTable& t : kSnapshotTables)
        parts.append({QString::fromLatin1(t.table), QStringLiteral("%1 = ?").arg(QLatin1String(t.key)),
                      {t.byPerson ? hospNum.trimmed() : idNum.trimmed()}, {}, {}, {}, true});
    return {hospNum.trimmed(), idNum.trimmed(), modGlobals::ReadLoadedRecord(conn, parts)};
}

void CheckEditStillHolds(db::Connection& conn, const StoredVisit& loaded)
{
    if (!modGlobals::StillAsLoaded(conn, loaded.rows))
        throw Refused(kChangedElsewhere);
}

void CheckNoOpenVisit(db::Connection& conn, const QString& hospNum)
{
    const db::Recordset open = conn.Open(
        QStringLiteral("SELECT TOP 1 O.IDNum FROM PATIENT_DATA..tbOutPatient O WITH (UPDLOCK, HOLDLOCK) "
                       "INNER JOIN PATIENT_DATA..tbERMaster E ON E.IDNum = O.IDNum "
                       "WHERE O.HospNum = ? AND O.DcrDate IS NULL AND E.DcrDate IS NULL AND ISNULL(O.RecordStatus, '') <> 'R'"),
        {hospNum.trimmed()});
    if (!open.Eof())
        throw Refused(kAlreadyRegistered);
}

void CheckNoSamePerson(db::Connection& conn, const QString& lastName, const QString& firstName, const QString& middleName,
                       const QDate& birthDate)
{
    if (birthDate.isValid() && data::PersonOnFile(conn, lastName.trimmed(), firstName.trimmed(), middleName.trimmed(), birthDate))
        throw Refused(kSameNameAndBirthDate);
}

std::optional<RevocationBlock> RevocationBlocker(db::Connection& conn, const QString& hospNum, const QString& idNum)
{
    const QString hosp = hospNum.trimmed();
    const QString id = idNum.trimmed();
    if (data::IsVisitRevoked(conn, id))
        return RevocationBlock{kRevokedElsewhere, QStringLiteral("Notification")};
    db::Recordset balance = data::PatientBalance(conn, hosp, id, QStringLiteral("ER"));
    if (!balance.Eof() && balance.Number(QStringLiteral("Balance")) > 0)
        return RevocationBlock{QStringLiteral("Unable to revoke registration. ER charges were already posted."), QString()};
    if (data::IsVisitDischarged(conn, id))
        return RevocationBlock{QStringLiteral("Unable to revoke registration. Patient is already discharged."), QString()};
    if (Exists(conn, "HasOpenNurseRequest", id))
        return RevocationBlock{
            QStringLiteral("Unable to revoke registration due to pending requests. \n\nPlease verify or cancel those requests."),
            QStringLiteral("Notification")};
    // An operation asked of the operating room for the visit holds it as a pending request does.
    if (HasOpenORScheduleRequest(conn, id))
        return RevocationBlock{QStringLiteral("Unable to revoke registration due to an OR schedule request. \n\n"
                                              "Please verify or revoke the request in the List of OR Schedule Requests."),
                               QStringLiteral("Notification")};
    if (Exists(conn, "HasActiveCashAssessment", id))
        return RevocationBlock{QStringLiteral("There are cash assessments entered for this patient.\n\n"
                                              "Please cancel them first before revoking the registration record. "),
                               QStringLiteral("Notification")};
    return std::nullopt;
}

void RevokeVisit(db::Connection& conn, const QString& hospNum, const QString& idNum, const std::function<void()>& alsoWrite)
{
    db::Transaction transaction(conn);
    // The visit's row is held first, so that an edit or a discharge of it waits for the revocation.
    try {
        modGlobals::GuardVisit(conn, modGlobals::NotRevoked(idNum));
    } catch (const modGlobals::VisitRefused& refused) {
        throw Refused(refused);
    }
    if (const auto block = RevocationBlocker(conn, hospNum, idNum))
        throw Refused(block->text, block->title);
    data::RevokePatient(conn, hospNum, idNum);
    if (alsoWrite)
        alsoWrite();
    transaction.Commit();
}

}  // namespace registration
