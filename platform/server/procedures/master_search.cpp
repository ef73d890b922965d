// The master patient search and the check for an open ER registration, in the embedded hospital server.
#include "platform/db/Dates.h"
#include "platform/server/Procedures.h"

namespace server {

namespace {

QString JoinNonEmpty(const QStringList& parts, const QString& separator)
{
    QStringList kept;
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty())
            kept << part.trimmed();
    return kept.join(separator);
}

// (last name, first name, middle name, sex, hospital number, birth date key, lowest age, highest age):
// the persons of the master file that match every criterion given. Names match from their start, the
// sex and the hospital number exactly; the birth date key is a year, "year.month" or "year.month.day"
// (as the search window builds it); the ages are whole years on the server's day, both 0 for any age.
// A search that names nothing but the sex finds nobody, so that a click on a sex option alone does not
// list the whole hospital.
void MasterPatientSearch(db::ProcContext& ctx)
{
    const QString lastName = TextArg(ctx, 0);
    const QString firstName = TextArg(ctx, 1);
    const QString middleName = TextArg(ctx, 2);
    const QString sex = TextArg(ctx, 3);
    const QString hospNum = TextArg(ctx, 4);
    const QString birthKey = TextArg(ctx, 5);
    const int lowestAge = IntArg(ctx, 6);
    const int highestAge = IntArg(ctx, 7);
    const bool anyAge = lowestAge == 0 && highestAge == 0;

    const QStringList columns{QStringLiteral("Last Name"), QStringLiteral("FirstName"), QStringLiteral("Middle Name"),
                              QStringLiteral("Hosp. No."), QStringLiteral("Birth Date"), QStringLiteral("Age"),
                              QStringLiteral("Address")};
    QList<QVariantList> rows;
    if ((lastName + firstName + middleName + hospNum + birthKey).isEmpty() && anyAge) {
        ctx.result.rows = db::Recordset(columns, rows);
        return;
    }

    const QDate today = ctx.conn.ServerNow().date();
    db::Recordset persons = ctx.conn.Open(
        QStringLiteral("SELECT HospNum, LastName, FirstName, MiddleName, BirthDate, HouseStreet, Barangay, Town, Province "
                       "FROM PATIENT_DATA..tbMaster "
                       "WHERE ISNULL(LastName, '') LIKE ? + '%' AND ISNULL(FirstName, '') LIKE ? + '%' "
                       "AND ISNULL(MiddleName, '') LIKE ? + '%' AND (? = '' OR Sex = ?) AND (? = '' OR HospNum = ?) "
                       "ORDER BY LastName, FirstName, MiddleName, HospNum"),
        {lastName, firstName, middleName, sex, sex, hospNum, hospNum});
    for (; !persons.Eof(); persons.MoveNext()) {
        const QDate birth = persons.Date(QStringLiteral("BirthDate")).date();
        if (!birthKey.isEmpty() && !(birth.isValid() && birth.toString(QStringLiteral("yyyy.MM.dd")).startsWith(birthKey)))
            continue;
        const int age = db::dates::WholeYears(birth, today);
        if (!anyAge && (!birth.isValid() || age < lowestAge || age > highestAge))
            continue;
        rows.append({persons.Text(QStringLiteral("LastName")), persons.Text(QStringLiteral("FirstName")),
                     persons.Text(QStringLiteral("MiddleName")), persons.Text(QStringLiteral("HospNum")),
                     birth.isValid() ? birth.toString(QStringLiteral("MM/dd/yyyy")) : QString(),
                     birth.isValid() ? QVariant(age) : QVariant(),
                     JoinNonEmpty({persons.Text(QStringLiteral("HouseStreet")), persons.Text(QStringLiteral("Barangay")),
                                   persons.Text(QStringLiteral("Town")), persons.Text(QStringLiteral("Province"))},
                                  QStringLiteral(", "))});
    }
    ctx.result.rows = db::Recordset(columns, rows);
}

// (hospital number): one row per open ER registration of the person (an ER visit neither discharged nor
// revoked); none when the person may be registered.
void CheckPatient(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT O.IDNum, O.AdmDate FROM PATIENT_DATA..tbOutPatient O "
                       "INNER JOIN PATIENT_DATA..tbERMaster E ON E.IDNum = O.IDNum "
                       "WHERE O.HospNum = ? AND O.DcrDate IS NULL AND E.DcrDate IS NULL AND ISNULL(O.RecordStatus, '') <> 'R'"),
        {TextArg(ctx, 0)});
}

}  // namespace

void AddMasterSearchProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_Adm_MasterPatientSearch"),
                       {QStringLiteral("@LastName"), QStringLiteral("@FirstName"), QStringLiteral("@MiddleName"),
                  QStringLiteral("@Sex"), QStringLiteral("@HospNum"), QStringLiteral("@BirthDate"),
                  QStringLiteral("@AgeFrom"), QStringLiteral("@AgeTo")},
                 MasterPatientSearch);
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_ER_CheckPatient"), {QStringLiteral("@HospNum")}, CheckPatient);
}

}  // namespace server
