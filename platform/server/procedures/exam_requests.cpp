// The station's procedures about requests: repeat requests, laboratory profiles and specimens, a request's
// state, departments' clearance, unpaid assessments and medicines not given.
#include "platform/db/Connection.h"
#include "platform/server/Procedures.h"

namespace server {

namespace {

// (IdNum, item, department): when the visit last asked for the item, while that request is still open.
void CheckExamStatus(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT TOP 1 RequestDate AS Requestdate, RequestNum FROM STATION..tbNurseCommunicationFile "
                       "WHERE IDNum = ? AND ItemID = ? AND RevenueID = ? AND ISNULL(RecordStatus, '') = '' "
                       "ORDER BY RequestDate DESC"),
        {TextArg(ctx, 0), TextArg(ctx, 1), TextArg(ctx, 2)});
}

// (IdNum, item, department): the latest moment of the server's day at which the department processed a
// request of the visit for the item, or the item was charged to the visit; no row when neither happened today.
void CheckExamPosted(db::ProcContext& ctx)
{
    const QDateTime dayStart = ctx.conn.ServerNow().date().startOfDay();
    const QDateTime dayEnd = dayStart.addDays(1);
    const QVariantList key{TextArg(ctx, 0), TextArg(ctx, 1), TextArg(ctx, 2), dayStart, dayEnd};
    db::Recordset all = ctx.conn.Open(
        QStringLiteral("SELECT ProcessDate FROM STATION..tbNurseCommunicationFile "
                       "WHERE IDNum = ? AND ItemID = ? AND RevenueID = ? AND RecordStatus = 'X' "
                       "AND ProcessDate >= ? AND ProcessDate < ? "
                       "UNION ALL SELECT TransDate FROM BILLING..tbBillOPDailyOut "
                       "WHERE IDNum = ? AND ItemID = ? AND RevenueID = ? AND TransDate >= ? AND TransDate < ? "
                       "UNION ALL SELECT TransDate FROM BILLING..tbBillDailyBill "
                       "WHERE IDNum = ? AND ItemID = ? AND RevenueID = ? AND TransDate >= ? AND TransDate < ? "
                       "ORDER BY 1 DESC"),
        key + key + key);
    QList<QVariantList> latest;
    if (!all.Eof())
        latest.append({all.Value(0)});
    ctx.result.rows = db::Recordset({QStringLiteral("ProcessDate")}, latest);
}

// (profile code): the member exams of a laboratory profile; no row for an exam that is no profile.
void GetProfileList(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT L.LabExamID AS ExamID, M.LabExam AS ExamName, L.ProfileID, P.LabExam AS ProfileName "
                       "FROM BUILD_FILE..tbCoLabProfile L "
                       "LEFT JOIN BUILD_FILE..tbCoLabExam M ON M.LabExamID = L.LabExamID "
                       "LEFT JOIN BUILD_FILE..tbCoLabExam P ON P.LabExamID = L.ProfileID "
                       "WHERE L.ProfileID = ? ORDER BY L.LabExamID"),
        {TextArg(ctx, 0)});
}

// (laboratory exam code): the specimens the exam may be done on, Code and Description.
void GetLabExamSpecimen(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT E.SpecimenID AS Code, S.Specimen AS Description FROM BUILD_FILE..tbCoLabExamSpecimen E "
                       "LEFT JOIN BUILD_FILE..tbCoSpecimen S ON S.SpecimenID = E.SpecimenID "
                       "WHERE E.LabExamID = ? ORDER BY E.SpecimenID"),
        {TextArg(ctx, 0)});
}

// (request number): the station that made the request and what became of it.
void CheckRequest(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT StationID, RecordStatus, RevokeBy, RevokeDate, ProcessBy, ProcessDate "
                       "FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?"),
        {TextArg(ctx, 0)});
}

// (IdNum, department): the department's clearance of the visit, the latest first.
void CheckClearedDepartment(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT ClearDate, ClearedBy FROM STATION..tbNurseDepartmentClearance "
                       "WHERE IDNum = ? AND RevenueID = ? ORDER BY ClearDate DESC"),
        {TextArg(ctx, 0), TextArg(ctx, 1)});
}

// (IdNum, station): the visit's cash assessments made at the station that stand and are not paid yet.
void CheckUnpaidAssessments(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT AssessNum, RevenueID, ItemID, Amount FROM BILLING..tbCashAssessment "
                       "WHERE IDNum = ? AND StationID = ? AND ISNULL(RecordStatus, '') = '' AND ISNULL(ORNumber, '') = ''"),
        {TextArg(ctx, 0), TextArg(ctx, 1)});
}

// (IdNum, item, days): how much of the medicine the pharmacy issued to the visit in the last days has not
// been charted as given; one row, NULL when nothing was issued.
void CheckNotAdministeredMeds(db::ProcContext& ctx)
{
    const QDateTime since = ctx.conn.ServerNow().addDays(-qint64(IntArg(ctx, 2)));
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT SUM(Quantity) AS Unused FROM STATION..tbNurseCommunicationFile "
                       "WHERE IDNum = ? AND ItemID = ? AND RevenueID = 'PH' AND RecordStatus = 'X' "
                       "AND ISNULL(Administered, 0) = 0 AND ProcessDate >= ?"),
        {TextArg(ctx, 0), TextArg(ctx, 1), since});
}

}  // namespace

void AddExamRequestProcedures(db::ProcedureRegistry& registry)
{
    const QStringList visitItem{QStringLiteral("@IdNum"), QStringLiteral("@ItemID"), QStringLiteral("@RevenueID")};
    registry.AddReader(QStringLiteral("STATION..Nurse_CheckExamStatus"), visitItem, CheckExamStatus);
    registry.AddReader(QStringLiteral("STATION..Nurse_CheckExam_Posted"), visitItem, CheckExamPosted);
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_Get_ProfileList"), {QStringLiteral("@ExamID")}, GetProfileList);
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), {QStringLiteral("@ExamID")}, GetLabExamSpecimen);
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_Check_Request"), {QStringLiteral("@RequestNum")}, CheckRequest);
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_Check_ClearedDepartment"),
                       {QStringLiteral("@IdNum"), QStringLiteral("@RevenueID")}, CheckClearedDepartment);
    registry.AddReader(QStringLiteral("STATION..Check_UnpaidAssessments"), {QStringLiteral("@IdNum"), QStringLiteral("@StationID")},
                       CheckUnpaidAssessments);
    registry.AddReader(QStringLiteral("STATION..Check_NotAdministeredMeds"),
                       {QStringLiteral("@IdNum"), QStringLiteral("@ItemID"), QStringLiteral("@Days")}, CheckNotAdministeredMeds);
}

}  // namespace server
