// HEMODIALYSIS procedures: the notifications the ER sends to the hemodialysis unit, their list and
// their revocation.
#include "platform/db/DbError.h"
#include "platform/db/KeptColumns.h"
#include "platform/server/Procedures.h"

namespace server {

namespace {

// The 24 values of a notification: hospital number, IdNum, time sent, ward, room, class, dialysis date
// and time, duration, access, dialyzer, consultant, resident, diagnosis, dialyzate, heparin, others,
// protamine sulfate, transaction type, patient type, treatment, priority, BFR, DFR, user. The
// notification is pending until revoked.
void SaveRequest(db::ProcContext& ctx)
{
    static const char* const columns[] = {"hospnum",  "idnum",        "Transdate",  "WardID",      "RoomID",       "PatientClass",
                                          "HemoDate", "Duration",     "AccessType", "DialyzerID",  "ConsultantID", "ResidentID",
                                          "Diagnosis", "Dialyzate",   "Heparin",    "Others",      "ProtamineSulfate", "TransType",
                                          "PatientType", "Treatment", "Priority",   "BFR",         "DFR",          "UserID"};
    db::ColumnValues values;
    for (int i = 0; i < 24; ++i)
        values.append({QLatin1String(columns[i]), i < 2 ? QVariant(TextArg(ctx, i)) : i == 2 || i == 6 ? DateArg(ctx, i) : QVariant(ctx.Text(i))});
    values.append({QStringLiteral("StationID"), QStringLiteral("ER")});
    values.append({QStringLiteral("recordstatus"), QString()});
    db::InsertKept(ctx.conn, QStringLiteral("HEMODIALYSIS..tbHemo_Communication"), values);
}

// (station): the station's notifications, newest first. The second column is the key the revocation takes.
void GetRequests(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT C.idnum AS [Adm. No.], C.HemoID AS [Request No.], M.LastName + ', ' + M.FirstName AS [Patient Name], "
                       "CONVERT(VARCHAR(10), C.HemoDate, 101) AS [Hemo Date], C.AccessType AS [Access], D.Description AS [Dialyzer], "
                       "C.Duration AS [Hours], CASE C.Priority WHEN '0' THEN 'A' WHEN '1' THEN 'B' WHEN '2' THEN 'C' ELSE '' END AS [Priority], "
                       "CONVERT(VARCHAR(10), C.Transdate, 101) AS [Date Sent], "
                       "CASE WHEN ISNULL(C.recordstatus, '') = '' THEN 'PENDING' ELSE 'REVOKED' END AS [Status] "
                       "FROM HEMODIALYSIS..tbHemo_Communication C "
                       "LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = C.hospnum "
                       "LEFT JOIN HEMODIALYSIS..tbHemoDialyzer D ON D.DialyzerID = C.DialyzerID "
                       "WHERE C.StationID = ? ORDER BY C.HemoID DESC"),
        {TextArg(ctx, 0)});
}

// (notification key): marks a pending notification revoked; an unknown or already revoked one is refused.
void RevokeHemodialysisRequest(db::ProcContext& ctx)
{
    const int changed = ctx.conn.Execute(QStringLiteral("UPDATE HEMODIALYSIS..tbHemo_Communication SET recordstatus = 'R', RevokeDate = GETDATE() "
                                                        "WHERE HemoID = ? AND ISNULL(recordstatus, '') = ''"),
                                         {TextArg(ctx, 0)});
    if (changed == 0)
        throw db::DbError(QStringLiteral("The notification is no longer pending."));
}

}  // namespace

void AddHemodialysisProcedures(db::ProcedureRegistry& registry)
{
    registry.AddOneStatement(QStringLiteral("HEMODIALYSIS..sp_Save_Hemodialysis_Request"), NumberedParams(24), SaveRequest);
    registry.AddReader(QStringLiteral("HEMODIALYSIS..sp_Get_Hemodialysis_Request"), {QStringLiteral("@StationID")}, GetRequests);
    registry.AddOneStatement(QStringLiteral("HEMODIALYSIS..sp_Revoke_Hemodialysis_Request"), {QStringLiteral("@HemoID")}, RevokeHemodialysisRequest);
}

}  // namespace server
