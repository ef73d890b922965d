// What the main window's alert timers poll, in the embedded hospital server: the census of current ER
// patients, the visits due for discharge or for discharge instructions, discharge notices, panic and
// abnormal laboratory values, verified results waiting to be printed and laboratory results waiting
// to be released.
#include "platform/server/Procedures.h"
#include "platform/server/procedures/ListColumns.h"

namespace server {

namespace {

// The visits still in the ER: not revoked and not discharged, as the Patient List shows them.
const QString kCurrentVisit = QStringLiteral("ISNULL(V.RecordStatus, '') <> 'R' AND V.DcrDate IS NULL");
// A final discharge order was sent for the visit ('P' and 'F' both mean so).
const QString kFinalOrderSent = QStringLiteral(
    "EXISTS (SELECT 1 FROM STATION..tbNurseDischargeNotice N WHERE N.IDNUM = V.IDNum AND N.RECORDSTATUS IN ('P', 'F'))");

void TotalERCount(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT COUNT(*) AS TotalCount FROM PATIENT_DATA..tbOutPatient V WHERE ") +
                                    kCurrentVisit);
}

// ER patients due for discharge: still in the ER with their final discharge order sent.
void PatientsForDischarge(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT COUNT(*) AS TotalCount FROM PATIENT_DATA..tbOutPatient V WHERE ") +
                                    kCurrentVisit + QStringLiteral(" AND ") + kFinalOrderSent);
}

// (station code): the same patients, one row each, for the discharge instructions; the embedded
// hospital's one station is the ER.
void PatientsForDischargeInstructions(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT V.HospNum AS [Hospital #], V.IDNum AS [Adm. #], ") + FullNameColumn(QStringLiteral("M")) +
            QStringLiteral(" AS [Patient Name] FROM PATIENT_DATA..tbOutPatient V "
                           "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = V.HospNum WHERE ? = 'ER' AND ") +
            kCurrentVisit + QStringLiteral(" AND ") + kFinalOrderSent + QStringLiteral(" ORDER BY V.AdmDate"),
        {TextArg(ctx, 0)});
}

void DischargeNoticeCount(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT COUNT(*) AS recCount FROM PATIENT_DATA..tbERDischargeNotice WHERE ClearDate IS NULL"));
}

// Panic and abnormal values no one has acknowledged yet, newest first.
void AbnormalLabResults(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT P.IDNum AS [Adm. #], ") + FullNameColumn(QStringLiteral("M")) +
        QStringLiteral(" AS [Patient Name], ISNULL(E.LabExam, P.LabExamID) AS [Exam], P.Result AS [Result], "
                       "CASE WHEN P.Flag = 'P' THEN 'PANIC' ELSE 'ABNORMAL' END AS [Flag], ") +
        DateTimeColumn(QStringLiteral("P.ResultDate")) +
        QStringLiteral(" AS [Result Date] FROM LABORATORY..tbLabPanicValue P "
                       "LEFT OUTER JOIN PATIENT_DATA..tbOutPatient V ON V.IDNum = P.IDNum "
                       "LEFT OUTER JOIN PATIENT_DATA..tbPatient A ON A.IDNum = P.IDNum "
                       "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = ISNULL(V.HospNum, A.HospNum) "
                       "LEFT OUTER JOIN BUILD_FILE..tbCoLabExam E ON E.LabExamID = P.LabExamID "
                       "WHERE P.AcknowledgedDate IS NULL ORDER BY P.ResultDate DESC"));
}

// (station code): the station's verified results not printed yet.
void ResultsToPrint(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT R.RequestNum, R.IDNum, R.RevenueID, R.VerifiedDate FROM STATION..tbNurseResultsAutoPrint R "
                       "WHERE R.StationID = ? AND R.PrintedDate IS NULL ORDER BY R.VerifiedDate"),
        {TextArg(ctx, 0)});
}

// (station code, state): state '1' lists the station's results waiting for release, any other state the
// results released.
void LabResultsForRelease(db::ProcContext& ctx)
{
    const bool waiting = TextArg(ctx, 1) == QLatin1String("1");
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT R.RequestNum, R.IDNum, ") + FullNameColumn(QStringLiteral("M")) +
            QStringLiteral(" AS [Patient Name], R.LabExamID, R.VerifiedDate FROM LABORATORY..tbLabResultRelease R "
                           "LEFT OUTER JOIN PATIENT_DATA..tbOutPatient V ON V.IDNum = R.IDNum "
                           "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = V.HospNum "
                           "WHERE R.StationID = ? AND ") +
            (waiting ? QStringLiteral("R.ReleaseDate IS NULL") : QStringLiteral("R.ReleaseDate IS NOT NULL")) +
            QStringLiteral(" ORDER BY R.VerifiedDate"),
        {TextArg(ctx, 0)});
}

}  // namespace

void AddAlertProcedures(db::ProcedureRegistry& registry)
{
    const QStringList station{QStringLiteral("@StationCode")};
    registry.AddReader(QStringLiteral("PATIENT_DATA..GetTotalERCount"), {}, TotalERCount);
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_Get_ER_PatientList_For_Dcr"), {}, PatientsForDischarge);
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet"), station,
                       PatientsForDischargeInstructions);
    registry.AddReader(QStringLiteral("PATIENT_DATA..spER_LoadDischargeNoticeCount"), {}, DischargeNoticeCount);
    registry.AddReader(QStringLiteral("STATION..GetLBAbnormalResult"), {}, AbnormalLabResults);
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_Get_ResultsAutoPrint"), station, ResultsToPrint);
    registry.AddReader(QStringLiteral("STATION..Nurse_Get_LabResult"), {QStringLiteral("@StationCode"), QStringLiteral("@State")},
                       LabResultsForRelease);
}

}  // namespace server
