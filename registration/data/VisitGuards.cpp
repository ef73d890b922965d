#include "registration/data/VisitGuards.h"

#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "registration/data/EditLoadData.h"
#include "session/checks/CheckRules.h"

namespace registration {

const QString kChangedElsewhere = QStringLiteral(
    "This patient's registration was changed at another workstation since you opened it. Nothing was saved; "
    "what you typed is still in the window.\n\nClose the window and open the registration again to see the other "
    "workstation's changes.");
const QString kRevokedElsewhere =
    QStringLiteral("This patient's registration was revoked at another workstation since you opened it. Nothing was saved.");
const QString kAlreadyRegistered = QStringLiteral("Patient is already registered.");

Refused::Refused(const QString& text, const QString& title)
    : std::runtime_error(text.toStdString()), text_(text), title_(title)
{
}

namespace {

// The rows the registration window shows and its save writes, by the key they hang on. The lock hints
// make a second workstation's transaction wait on these rows until the first has committed (the hospital
// server's locks; the embedded server serialises writing transactions anyway).
struct SnapshotTable {
    const char* table;
    const char* key;       // the column the visit's or person's number is in
    bool byPerson;         // keyed by the hospital number, else by the visit's number
    const char* order;     // for tables with several rows per key
};

constexpr SnapshotTable kSnapshotTables[] = {
    {"PATIENT_DATA..tbOutPatient", "IDNum", false, ""},
    {"PATIENT_DATA..tbOutPatientHistory", "IDNum", false, ""},
    {"PATIENT_DATA..tbERMaster", "IDNum", false, ""},
    {"PATIENT_DATA..tbInformant", "IDNum", false, ""},
    {"PATIENT_DATA..tbMaster", "HospNum", true, ""},
    {"PATIENT_DATA..tbMaster2", "HospNum", true, ""},
    {"PATIENT_DATA..tbMasterDependent", "SeqNum", true, " ORDER BY DependentName, BirthDate"},
};

QList<QVariantMap> RowsOf(db::Recordset rs)
{
    QList<QVariantMap> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        QVariantMap row;
        for (int i = 0; i < rs.FieldCount(); ++i)
            row.insert(rs.FieldName(i).toUpper(), rs.Value(i));
        rows.append(row);
    }
    return rows;
}

// Two readings of one table agree. A column that only one of them has (one an older database gained
// while the window was open) holds nothing the window loaded.
bool SameRows(const QList<QVariantMap>& loaded, const QList<QVariantMap>& now)
{
    if (loaded.size() != now.size())
        return false;
    for (int i = 0; i < loaded.size(); ++i)
        for (auto column = loaded[i].cbegin(); column != loaded[i].cend(); ++column)
            if (now[i].contains(column.key()) && now[i].value(column.key()) != column.value())
                return false;
    return true;
}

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

namespace {

// The tables' rows now; `only` limits them to the tables a loading could read. At the loading a table
// that cannot be read (an older hospital's, a fault) is left out, as the window leaves out what it shows
// of it; at the save every table the loading read must be read again.
StoredVisit ReadTables(db::Connection& conn, const QString& hospNum, const QString& idNum, const StoredVisit* only)
{
    StoredVisit visit{hospNum.trimmed(), idNum.trimmed(), {}};
    for (const SnapshotTable& t : kSnapshotTables) {
        const QString table = QString::fromLatin1(t.table);
        if (only && !only->tables.contains(table))
            continue;
        const QString sql = QStringLiteral("SELECT * FROM %1 WITH (UPDLOCK, HOLDLOCK) WHERE %2 = ?%3")
                                .arg(table, QString::fromLatin1(t.key), QString::fromLatin1(t.order));
        try {
            visit.tables.insert(table, RowsOf(conn.Open(sql, {t.byPerson ? visit.hospNum : visit.idNum})));
        } catch (const std::exception&) {
            if (only)
                throw;
        }
    }
    return visit;
}

}  // namespace

StoredVisit ReadStoredVisit(db::Connection& conn, const QString& hospNum, const QString& idNum)
{
    return ReadTables(conn, hospNum, idNum, nullptr);
}

void CheckEditStillHolds(db::Connection& conn, const StoredVisit& loaded)
{
    const StoredVisit now = ReadTables(conn, loaded.hospNum, loaded.idNum, &loaded);
    const QList<QVariantMap> visit = now.tables.value(QStringLiteral("PATIENT_DATA..tbOutPatient"));
    if (!visit.isEmpty() && visit.first().value(QStringLiteral("RECORDSTATUS")).toString().trimmed() == QLatin1String("R"))
        throw Refused(kRevokedElsewhere);
    for (auto table = loaded.tables.cbegin(); table != loaded.tables.cend(); ++table)
        if (!SameRows(table.value(), now.tables.value(table.key())))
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
    conn.Open(QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbOutPatient WITH (UPDLOCK, HOLDLOCK) WHERE IDNum = ?"),
              {idNum.trimmed()});
    if (const auto block = RevocationBlocker(conn, hospNum, idNum))
        throw Refused(block->text, block->title);
    data::RevokePatient(conn, hospNum, idNum);
    if (alsoWrite)
        alsoWrite();
    transaction.Commit();
}

}  // namespace registration
