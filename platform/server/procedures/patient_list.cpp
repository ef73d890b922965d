// PATIENT_DATA procedures of the ER's Patient List.
#include "platform/server/procedures/patient_list.h"

#include "platform/db/Dates.h"
#include "platform/db/DbError.h"
#include "platform/db/KeptColumns.h"
#include "platform/server/Procedures.h"

namespace server {

namespace {

// Where admissions and visits differ: the table, and whether revoked rows and the days since admission count.
struct ListSource {
    bool revocable;  // a revoked row stays out of every list
    bool countsDays;  // the ninth column is the number of days since admission
    const char* table;
};

const ListSource kVisits = {true, true, "PATIENT_DATA..tbOutPatient"};
const ListSource kAdmissions = {false, false, "PATIENT_DATA..tbPatient"};

// The column of the list's row, or NULL where the hospital's file does not keep it: the list's columns and
// their order are the same on every server.
QString KeptOrNull(db::Connection& conn, const QString& table, const QString& column, const QString& alias)
{
    return db::KeptOr(conn, table, column, QStringLiteral("NULL"), alias);
}

// Searches by name compare from the start of the last name; the bound after every name that begins
// with the text keeps the search on the name index.
QString ListNameBound(const QString& prefix)
{
    return prefix + QChar(0xFFFF);
}

QDate DateArgument(const db::ProcContext& ctx, int index)
{
    const QVariant value = DateArg(ctx, index);
    if (value.isNull())
        throw db::DbError(QStringLiteral("Conversion failed when converting date and/or time from character string."));
    return value.toDateTime().date();
}

const ListSource& SourceOf(const PatientListRequest& request)
{
    return request.code.trimmed().compare(QLatin1String("A"), Qt::CaseInsensitive) == 0 ? kAdmissions : kVisits;
}

QDate AdmissionDay(const QVariant& value)
{
    // The store's 'yyyy-MM-dd ...' read by its digits; any other form through the date parser.
    const QString text = value.toString();
    if (text.size() >= 10 && text[4] == u'-' && text[7] == u'-')
        return QDate(QStringView(text).mid(0, 4).toInt(), QStringView(text).mid(5, 2).toInt(), QStringView(text).mid(8, 2).toInt());
    return db::dates::FromVariant(value).date();
}

// The days since admission, as DATEDIFF(dd, AdmDate, GETDATE()) counts them. Counted here, not by the
// statement: a date function on every row would cost more than the rest of the list together.
db::Recordset WithDaysSinceAdmission(const db::Recordset& list, const QDate& today)
{
    constexpr int admitted = 3, days = 8;
    return list.WithColumn(days, [&today](const db::Recordset& row) {
        const QDate day = AdmissionDay(row.Value(admitted));
        return day.isValid() ? QVariant(day.daysTo(today)) : QVariant();
    });
}

void Answer(db::ProcContext& ctx, const PatientListRequest& request)
{
    const PatientListStatement statement = BuildPatientListStatement(ctx.conn, request);
    ctx.result.rows = ctx.conn.Open(statement.sql, statement.params);
    if (SourceOf(request).countsDays && !ctx.result.rows.IsEmpty())
        ctx.result.rows = WithDaysSinceAdmission(ctx.result.rows, ctx.conn.ServerNow().date());
}

// (patient type, last name, hospital number, admission number)
void GetPatientList(db::ProcContext& ctx)
{
    Answer(ctx, {ctx.Text(0).trimmed(), ctx.Text(1).trimmed(), ctx.Text(2).trimmed(), ctx.Text(3).trimmed(), {}, {}});
}

// (patient type, last name, hospital number, admission number, first and last admission date)
void GetPatientListByAdmissionDate(db::ProcContext& ctx)
{
    Answer(ctx, {ctx.Text(0).trimmed(), ctx.Text(1).trimmed(), ctx.Text(2).trimmed(), ctx.Text(3).trimmed(),
                 DateArgument(ctx, 4), DateArgument(ctx, 5)});
}

}  // namespace

PatientListStatement BuildPatientListStatement(db::Connection& conn, const PatientListRequest& request)
{
    const ListSource& source = SourceOf(request);
    const QString table = QLatin1String(source.table);
    const QString alias = QStringLiteral("V");
    QString ninth, eleventh, from = table + QStringLiteral(" V ");
    if (&source == &kVisits) {
        ninth = QStringLiteral("0 AS [No. of Days]");
        eleventh = QStringLiteral("(SELECT TOP 1 L.UserID FROM STATION..tbStationLogs L WHERE L.Idnum = V.IDNum "
                                  "AND L.Remarks = 'Save Registration Info' ORDER BY L.Transdate) AS [Registered By]");
    } else {
        const QString doctors = QStringLiteral("BUILD_FILE..tbCoDoctor");
        ninth = KeptOrNull(conn, table, QStringLiteral("RoomID"), alias) + QStringLiteral(" AS Room");
        // NULL where either name is not kept, as where the doctor has none.
        eleventh = KeptOrNull(conn, doctors, QStringLiteral("LastName"), QStringLiteral("D")) + QStringLiteral(" + ', ' + ") +
                   KeptOrNull(conn, doctors, QStringLiteral("FirstName"), QStringLiteral("D")) + QStringLiteral(" AS [Attending Doctor]");
        from += QStringLiteral("LEFT JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = V.AttendingDr1 ");
    }
    PatientListStatement statement;
    // Department clearances and nurses' requests are not kept in this server's tables: no visit is
    // cleared or waits on a request. A field with nothing to say is NULL, which costs a reader least.
    statement.sql = QStringLiteral(
                        "SELECT V.HospNum AS [Hospital #], V.IDNum AS [ADM. Num.], "
                        "ISNULL(M.LastName, '') + ', ' + ISNULL(M.FirstName, '') + ' ' + ISNULL(M.MiddleName, '') AS [Patient Name], "
                        "V.AdmDate AS [Admission Date], V.DcrDate AS [Discharge Date], %1 AS [Billing Date], "
                        "CASE WHEN X.OkeyER = 0 THEN 1 ELSE 0 END AS CashBasis, "
                        "CASE WHEN X.OkeyER = 0 THEN 'CASH BASIS PATIENT.' END AS CashBasisText, %2, "
                        "NULL AS Clearance, %3, NULL AS PendingRequest "
                        "FROM %4JOIN PATIENT_DATA..tbMaster M ON M.HospNum = V.HospNum "
                        "LEFT JOIN PATIENT_DATA..tbPatient2 X ON X.IDNum = V.IDNum ")
                        .arg(KeptOrNull(conn, table, QStringLiteral("BillingDate"), alias), ninth, eleventh, from);
    QStringList where;
    if (source.revocable)
        where << QStringLiteral("ISNULL(V.RecordStatus, '') <> 'R'");
    const bool byDate = request.startDate.isValid() && request.endDate.isValid();
    if (request.lastName.isEmpty() && request.hospNum.isEmpty() && request.idNum.isEmpty() && !byDate)
        where << QStringLiteral("V.DcrDate IS NULL");
    if (!request.lastName.isEmpty()) {
        where << QStringLiteral("M.LastName >= ? AND M.LastName < ?");
        statement.params << request.lastName << ListNameBound(request.lastName);
    }
    if (!request.hospNum.isEmpty()) {
        where << QStringLiteral("V.HospNum = ?");
        statement.params << request.hospNum;
    }
    if (!request.idNum.isEmpty()) {
        where << QStringLiteral("V.IDNum = ?");
        statement.params << request.idNum;
    }
    if (byDate) {
        where << QStringLiteral("V.AdmDate >= ? AND V.AdmDate < ?");
        statement.params << request.startDate.startOfDay() << request.endDate.addDays(1).startOfDay();
    }
    if (!where.isEmpty())
        statement.sql += QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND ")) + QLatin1Char(' ');
    statement.sql += QStringLiteral("ORDER BY V.AdmDate DESC, V.IDNum DESC");
    return statement;
}

void AddPatientListProcedures(db::ProcedureRegistry& registry)
{
    const QStringList criteria{QStringLiteral("@PatientType"), QStringLiteral("@LastName"), QStringLiteral("@HospNum"),
                               QStringLiteral("@IDNum")};
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_Get_ER_PatientList_New"), criteria, GetPatientList);
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_Get_ER_PatientList_New_by_AdmDate"),
                       criteria + QStringList{QStringLiteral("@StartDate"), QStringLiteral("@EndDate")}, GetPatientListByAdmissionDate);
}

}  // namespace server
