// ER patients for admission: the list of admission requests, taking back a visit's discharge, and the
// events recorded on a visit's profile, in the embedded hospital server.
#include "platform/db/KeptColumns.h"
#include "platform/server/Procedures.h"
#include "platform/server/procedures/ListColumns.h"

namespace server {

namespace {

// The requests to the admitting section that are pending or admitted, newest first. The second and
// third columns are the hospital number and the ER visit's IdNum; the last is the request's state,
// "Pending" or "Admitted".
void ListForAdmission(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT ") + FullNameColumn(QStringLiteral("M")) + QStringLiteral(" AS [Patient Name], "
        "C.HospNum AS [Hospital #], C.OPDIDNum AS [Adm. #], ISNULL(E.ERNum, '') AS [ER #], "
        "CONVERT(VARCHAR(10), C.RequestDate, 101) AS [Date Requested], ISNULL(C.DietName, '') AS [Diet], "
        "ISNULL(C.DietID, '') AS [Diet ID], ") + DoctorNameColumn(QStringLiteral("D")) + QStringLiteral(" AS [Attending Physician], "
        "ISNULL(O.DoctorID1, '') AS [Doctor ID], ISNULL(C.DietRemarks, '') AS [Diet Remarks], "
        "CONVERT(VARCHAR(5), C.RequestDate, 108) AS [Time], "
        "CASE WHEN ISNULL(C.RecordStatus, '') = 'A' THEN 'Admitted' ELSE 'Pending' END AS [Status] "
        "FROM PATIENT_DATA..tbER_Admitting_Communication C "
        "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = C.HospNum "
        "LEFT OUTER JOIN PATIENT_DATA..tbERMaster E ON E.IDNum = C.OPDIDNum "
        "LEFT OUTER JOIN PATIENT_DATA..tbOutPatient O ON O.IDNum = C.OPDIDNum "
        "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = O.DoctorID1 "
        "WHERE ISNULL(C.RecordStatus, '') IN ('', 'A') ORDER BY C.RequestDate DESC"));
}

// (hospital number, ER visit IdNum[, user]): the visit no longer counts as discharged, its disposition is
// undone, and a request to admit it that is still pending is taken back ('R').
void RevokeDischarge(db::ProcContext& ctx)
{
    const QString hospNum = TextArg(ctx, 0);
    const QString idNum = TextArg(ctx, 1);
    // The visit's status is the program's own column: cleared where the hospital's file has it.
    db::UpdateKept(ctx.conn, QStringLiteral("PATIENT_DATA..tbOutPatient"),
                   {{QStringLiteral("DcrDate"), QVariant()}, {QStringLiteral("OPDStatus"), QVariant()}},
                   QStringLiteral("IDNum = ? AND HospNum = ?"), {idNum, hospNum});
    ctx.conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET DcrDate = NULL WHERE IDNum = ? AND HospNum = ?"),
                     {idNum, hospNum});
    ctx.conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbER_Admitting_Communication SET RecordStatus = 'R' "
                                    "WHERE OPDIDNum = ? AND HospNum = ? AND ISNULL(RecordStatus, '') = ''"),
                     {idNum, hospNum});
}

// (hospital number, IdNum, user, event, date and time): one event on the visit's profile, which the ER
// patient index lists. The date is the one given ("Null" or no date: the server's time); any other text
// that is no date is refused.
void UpdateProfile(db::ProcContext& ctx)
{
    const bool none = TextArg(ctx, 4).compare(QLatin1String("Null"), Qt::CaseInsensitive) == 0;
    const QVariant given = none ? QVariant() : DateArg(ctx, 4);
    ctx.conn.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbERRecordUpdate (TransDate, IDNum, HospNum, UserID, Remarks) "
                                    "VALUES (ISNULL(?, GETDATE()), ?, ?, ?, ?)"),
                     {given.isNull() ? QVariant(QMetaType::fromType<QDateTime>()) : given,
                      TextArg(ctx, 1), TextArg(ctx, 0), TextArg(ctx, 2), ctx.Text(3)});
}

}  // namespace

void AddERAdmissionProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_ER_Get_List_Patient_ForAdmission"), {}, ListForAdmission);
    registry.Add(QStringLiteral("PATIENT_DATA..sp_ER_RevokeDischarge"),
                 {QStringLiteral("@HospNum"), QStringLiteral("@IDNum"), QStringLiteral("@UserID")}, RevokeDischarge);
    registry.AddOneStatement(QStringLiteral("PATIENT_DATA..sp_ER_UpdateProfile"),
                             {QStringLiteral("@HospNum"), QStringLiteral("@IDNum"), QStringLiteral("@UserID"), QStringLiteral("@Event"),
                              QStringLiteral("@TransDate")},
                             UpdateProfile);
}

}  // namespace server
