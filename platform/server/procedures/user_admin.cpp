// The station's user administration in the embedded hospital server: who the station's users are, their
// rights, the residents' doctor codes and what the station log says of each kind of work and each user.
#include "platform/server/procedures/user_admin.h"

#include <QHash>

#include "platform/server/Procedures.h"
#include "platform/server/procedures/ListColumns.h"

namespace server {

namespace {

// (station, text): the station's users whose code or last name starts with the text (any case); the code,
// the name and the position, by name.
void SearchNurseUsers(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT EmployeeID AS [Employee Code], ISNULL(LastName, '') + ', ' + ISNULL(FirstName, '') AS [Employee Name], "
                       "ISNULL(Position, '') AS [Position] FROM PASSWORD..tbPasswordMain "
                       "WHERE Station = ? AND (UPPER(EmployeeID) LIKE UPPER(?) + '%' OR UPPER(LastName) LIKE UPPER(?) + '%') "
                       "ORDER BY LastName, FirstName"),
        {TextArg(ctx, 0), ctx.Text(1), ctx.Text(1)});
}

// (employee, rights text, administrator): the employee's rights text, stored as given; the first save
// makes the employee's row.
void SaveUserRights(db::ProcContext& ctx)
{
    const QString employee = TextArg(ctx, 0);
    const QString rights = ctx.Text(1).isNull() ? QStringLiteral("") : ctx.Text(1);
    db::Transaction transaction(ctx.conn);
    ctx.conn.Execute(QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = ?"), {rights, employee});
    ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) "
                                    "SELECT ?, ? WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseUserRights WHERE EmployeeID = ?)"),
                     {employee, rights, employee});
    transaction.Commit();
}

// (doctor code, doctor name, resident code, resident name, validated by): the resident's link to the doctor
// code, replacing an earlier one of the same resident.
void SaveResidentDoctor(db::ProcContext& ctx)
{
    const QString resident = TextArg(ctx, 2);
    db::Transaction transaction(ctx.conn);
    ctx.conn.Execute(QStringLiteral("DELETE FROM STATION..tbERResidentDoctor WHERE EmployeeID = ?"), {resident});
    ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbERResidentDoctor (EmployeeID, EmployeeName, DoctorID, DoctorName, AddedBy, AddedDate) "
                                    "VALUES (?, ?, ?, ?, ?, GETDATE())"),
                     {resident, TextArg(ctx, 3), TextArg(ctx, 0), TextArg(ctx, 1), TextArg(ctx, 4)});
    transaction.Commit();
}

// The columns both log searches return: the patient, the visit, the remarks, the user and when, where. A
// row of no visit (the sign-in line is keyed by the user) has no patient.
QString LogColumns(bool withEmployee)
{
    return QStringLiteral("SELECT CASE WHEN M.HospNum IS NULL THEN '' ELSE ") + FullNameColumn(QStringLiteral("M")) +
           QStringLiteral(" END AS [Patient Name], L.Idnum AS [Adm. #], "
           "L.Remarks AS [Details], ") +
           (withEmployee ? QStringLiteral("ISNULL(U.LastName + ', ' + U.FirstName, L.UserID) AS [Employee], ") : QString()) +
           QStringLiteral("L.Transdate AS [Transaction Date], L.Hostname AS [Hostname] "
                          "FROM STATION..tbStationLogs L "
                          "LEFT JOIN PATIENT_DATA..tbOutPatient O ON O.IDNum = L.Idnum "
                          "LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = O.HospNum "
                          "LEFT JOIN PASSWORD..tbPasswordMain U ON U.EmployeeID = L.UserID ");
}

// Two statements rather than one with an OR, so a day's search reads the day's rows by the date's index.
QString OnTheDay(bool withDay)
{
    return withDay ? QStringLiteral("AND L.Transdate >= ? AND L.Transdate < DATEADD(dd, 1, ?) ") : QString();
}

// How the station log's remarks begin for each kind of work the user logs search by.
QString RemarksStart(const QString& kindCode)
{
    static const QHash<QString, QString> starts = {
        {QStringLiteral("A"), QStringLiteral("Save Registration Info")}, {QStringLiteral("B"), QStringLiteral("RESULT ENTRY")},
        {QStringLiteral("C"), QStringLiteral("CANCEL REQUEST")},          {QStringLiteral("D"), QStringLiteral("SEND REQUEST")},
        {QStringLiteral("E"), QStringLiteral("REVOKED REGISTRATION")},    {QStringLiteral("F"), QStringLiteral("REVOKE DISCHARGE")},
        {QStringLiteral("G"), QStringLiteral("REVOKE FOR ADMISSION")},    {QStringLiteral("H"), QStringLiteral("UPDATE PROFILE")}};
    return starts.value(kindCode.toUpper());
}

// (kind code, day or empty): the log rows whose remarks begin as the kind's do, newest first; none for a
// code that names no kind.
void LogsByTransaction(db::ProcContext& ctx)
{
    const QString start = RemarksStart(TextArg(ctx, 0));
    const QVariant day = DateArg(ctx, 1);
    if (start.isEmpty())
        return;
    QVariantList params = {start + u'%'};
    if (!day.isNull())
        params << day << day;
    ctx.result.rows = ctx.conn.Open(LogsByTransactionStatement(!day.isNull()), params);
}

// (employee, day or empty): the employee's log rows, newest first.
void LogsByUser(db::ProcContext& ctx)
{
    const QVariant day = DateArg(ctx, 1);
    QVariantList params = {TextArg(ctx, 0)};
    if (!day.isNull())
        params << day << day;
    ctx.result.rows = ctx.conn.Open(LogColumns(false) + QStringLiteral("WHERE L.UserID = ? ") + OnTheDay(!day.isNull()) +
                                        QStringLiteral("ORDER BY L.Transdate DESC, L.LogID DESC"),
                                    params);
}

// (hospital number): the patient's laboratory exams with a result, from every visit and admission, newest
// first, as the result viewer lists them.
void LabViewPatientExams(db::ProcContext& ctx)
{
    const QString hospNum = TextArg(ctx, 0);
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT R.RequestNum, R.IDNum, R.LabExamID, ISNULL(E.LabExam, R.LabExamID) AS LabExam, R.ResultDate, R.Reference "
                       "FROM LABORATORY..tbLabResult R LEFT JOIN BUILD_FILE..tbCoLabExam E ON E.LabExamID = R.LabExamID "
                       "WHERE R.IDNum IN (SELECT IDNum FROM PATIENT_DATA..tbOutPatient WHERE HospNum = ? "
                       "UNION SELECT IDNum FROM PATIENT_DATA..tbPatient WHERE HospNum = ?) "
                       "ORDER BY R.ResultDate DESC"),
        {hospNum, hospNum});
}

}  // namespace

QString LogsByTransactionStatement(bool withDay)
{
    const auto statement = [](bool day) {
        return LogColumns(true) + QStringLiteral("WHERE L.StationID = 'ER' AND UPPER(L.Remarks) LIKE UPPER(?) ") + OnTheDay(day) +
               QStringLiteral("ORDER BY L.Transdate DESC, L.LogID DESC");
    };
    // Put together once: the search by kind runs again at every change of its date or its tick.
    static const QString anyDay = statement(false);
    static const QString onTheDay = statement(true);
    return withDay ? onTheDay : anyDay;
}

void AddUserAdminProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("STATION..spNurse_SearchNurseUsers"), Params({"@StationID", "@SearchText"}), SearchNurseUsers);
    registry.Add(QStringLiteral("STATION..spNurse_SaveUserRights"), Params({"@EmployeeID", "@EmployeeRights", "@AdminID"}), SaveUserRights);
    registry.Add(QStringLiteral("STATION..spERSave"), Params({"@DoctorID", "@DoctorName", "@EmployeeID", "@EmployeeName", "@UserID"}),
                 SaveResidentDoctor);
    registry.AddReader(QStringLiteral("STATION..GetLogsByTransaction"), Params({"@Kind", "@TransDate"}), LogsByTransaction);
    registry.AddReader(QStringLiteral("STATION..GetLogsByUser"), Params({"@EmployeeID", "@TransDate"}), LogsByUser);
    registry.AddReader(QStringLiteral("Lab_view_patientexams"), Params({"@HospNum"}), LabViewPatientExams);
}

}  // namespace server
