// What the main window's alert timers poll, in the embedded hospital server: the census of current ER
// patients, the visits due for discharge or for discharge instructions, discharge notices (their count,
// their list, one notice and its clearance) and verified results waiting to be printed. The result lists
// behind the other alerts are in result_alerts.cpp.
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

// (station code): the patients due for discharge instructions, one row each: those still in the ER whose
// final discharge order was sent, and those discharged today. Columns by position: the visit, the hospital
// number, the name, the discharge, the final order's and the admission's dates and times. The embedded
// hospital's one station is the ER.
void PatientsForDischargeInstructions(db::ProcContext& ctx)
{
    // Two parts, each read through its own index (the few sent orders, the day's discharges), rather than
    // one condition that would read every visit of the file.
    const auto columns = [](const char* admission) {
        return QStringLiteral("SELECT V.IDNum AS [Adm. #], V.HospNum AS [Hospital #], ") + FullNameColumn(QStringLiteral("M")) +
               QStringLiteral(" AS [Patient Name], V.DcrDate AS [Discharge Date], N.NoticeDate AS [Final Order], ") +
               QLatin1String(admission) + QStringLiteral(" AS [Admission Date] ");
    };
    // The day's discharges are found by their discharge date and then sorted. Left a bare column, the admission
    // date let SQLite walk every visit in admission order for the sort's sake (most of a second on 100,000
    // visits, at every sign-in); the unary plus keeps the value and its collation but not that index.
    ctx.result.rows = ctx.conn.Open(
        columns("V.AdmDate") + QStringLiteral("FROM STATION..tbNurseDischargeNotice N "
                                 "JOIN PATIENT_DATA..tbOutPatient V ON V.IDNum = N.IDNUM "
                                 "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = V.HospNum "
                                 "WHERE ? = 'ER' AND N.RECORDSTATUS IN ('P', 'F') AND ") +
            kCurrentVisit + QStringLiteral(" UNION ALL ") + columns("+V.AdmDate") +
            QStringLiteral("FROM PATIENT_DATA..tbOutPatient V "
                           "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = V.HospNum "
                           "LEFT OUTER JOIN STATION..tbNurseDischargeNotice N ON N.IDNUM = V.IDNum AND N.RECORDSTATUS IN ('P', 'F') "
                           "WHERE ? = 'ER' AND ISNULL(V.RecordStatus, '') <> 'R' "
                           "AND V.DcrDate >= ? ORDER BY 6"),
        {TextArg(ctx, 0), TextArg(ctx, 0), ctx.conn.ServerNow().date().startOfDay()});
}

// A discharge notice tells the ER that an admission is about to be discharged: it is the discharge order of
// an admission sent to billing, sent final ('F'), then as billing takes it ('P', 'Y'). The orders of the
// ER's own visits are no notices. The count, the list, the one notice and the clearance all read them so.
// The ER's clearance of a notice is a row of PATIENT_DATA..tbERDischargeNotice under the notice's time, so
// an order revoked and sent again is a new notice, waiting for a clearance of its own.
const QString kAdmissionOrderSent = QStringLiteral(
    "N.RECORDSTATUS IN ('F', 'P', 'Y') AND EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient A WHERE A.IDNum = N.IDNUM)");
const QString kClearanceOfNotice = QStringLiteral(
    "C.IdNum = N.IDNUM AND C.ClearDate IS NOT NULL AND (C.NoticeDate = N.NoticeDate OR (C.NoticeDate IS NULL AND N.NoticeDate IS NULL))");
// The nurse who sent the order, by name where the user is known.
const QString kDischargeNurse = QStringLiteral("ISNULL(U.LastName + ', ' + U.FirstName, N.UserID)");

void DischargeNoticeCount(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT COUNT(*) AS recCount FROM STATION..tbNurseDischargeNotice N WHERE ") +
                                    kAdmissionOrderSent +
                                    QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbERDischargeNotice C WHERE ") +
                                    kClearanceOfNotice + QStringLiteral(")"));
}

// Every notice with its patient and room; the open ones first, each group newest first.
void DischargeNotices(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT ") + FullNameColumn(QStringLiteral("M")) + QStringLiteral(" AS PatientName, P.RoomID, N.IDNUM AS IdNum, ") +
        kDischargeNurse +
        QStringLiteral(" AS DischargeNurse, N.NoticeDate AS Noticedate, C.ClearDate FROM STATION..tbNurseDischargeNotice N "
                       "LEFT OUTER JOIN PATIENT_DATA..tbERDischargeNotice C ON ") +
        kClearanceOfNotice +
        QStringLiteral(" LEFT OUTER JOIN PATIENT_DATA..tbPatient P ON P.IDNum = N.IDNUM "
                       "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = ISNULL(N.HOSPNUM, P.HospNum) "
                       "LEFT OUTER JOIN PASSWORD..tbPasswordMain U ON U.EmployeeID = N.UserID WHERE ") +
        kAdmissionOrderSent + QStringLiteral(" ORDER BY CASE WHEN C.ClearDate IS NULL THEN 0 ELSE 1 END, N.NoticeDate DESC, N.IDNUM"));
}

// (admission number): the notice with its admission, patient, attending doctor and clearance.
void DischargeNoticePatient(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT M.LastName, M.FirstName, M.MiddleName, ISNULL(N.HOSPNUM, P.HospNum) AS HospNum, N.IDNUM AS IdNum, "
                       "P.AdmDate, P.RoomID, ") +
            DoctorNameColumn(QStringLiteral("D")) + QStringLiteral(" AS Doctor, N.NoticeDate AS Noticedate, N.OrderedDate, ") +
            kDischargeNurse +
            QStringLiteral(" AS DischargeNurse, N.Remarks, C.UserID, C.ClearDate, C.ClearRemarks FROM STATION..tbNurseDischargeNotice N "
                           "LEFT OUTER JOIN PATIENT_DATA..tbERDischargeNotice C ON ") +
            kClearanceOfNotice +
            QStringLiteral(" LEFT OUTER JOIN PATIENT_DATA..tbPatient P ON P.IDNum = N.IDNUM "
                           "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = ISNULL(N.HOSPNUM, P.HospNum) "
                           "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = P.AttendingDr1 "
                           "LEFT OUTER JOIN PASSWORD..tbPasswordMain U ON U.EmployeeID = N.UserID WHERE N.IDNUM = ? AND ") +
            kAdmissionOrderSent,
        {TextArg(ctx, 0)});
}

// (admission number, user, remarks): the open notice of the admission is cleared at the server's time; the
// clearance keeps what it cleared, and a notice is cleared once however many stations clear it.
void ClearPatientForDischarge(db::ProcContext& ctx)
{
    ctx.conn.Execute(
        QStringLiteral("INSERT INTO PATIENT_DATA..tbERDischargeNotice (IdNum, HospNum, NoticeDate, OrderedDate, DischargeNurse, Remarks, "
                       "UserID, ClearDate, ClearRemarks) SELECT N.IDNUM, N.HOSPNUM, N.NoticeDate, N.OrderedDate, ") +
            kDischargeNurse +
            QStringLiteral(", N.Remarks, ?, GETDATE(), ? FROM STATION..tbNurseDischargeNotice N "
                           "LEFT OUTER JOIN PASSWORD..tbPasswordMain U ON U.EmployeeID = N.UserID WHERE N.IDNUM = ? AND ") +
            kAdmissionOrderSent + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbERDischargeNotice C WHERE ") +
            kClearanceOfNotice + QStringLiteral(")"),
        {TextArg(ctx, 1), ctx.Text(2), TextArg(ctx, 0)});
}

// (station code): the station's verified results not printed yet.
void ResultsToPrint(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT R.RequestNum, R.IDNum, R.RevenueID, R.VerifiedDate FROM STATION..tbNurseResultsAutoPrint R "
                       "WHERE R.StationID = ? AND R.PrintedDate IS NULL ORDER BY R.VerifiedDate"),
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
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_Get_ResultsAutoPrint"), station, ResultsToPrint);
    registry.AddReader(QStringLiteral("PATIENT_DATA..spER_LoadDischargeNotice"), {}, DischargeNotices);
    registry.AddReader(QStringLiteral("PATIENT_DATA..spER_LoadDischargeNoticePatient"), {QStringLiteral("@IdNum")},
                       DischargeNoticePatient);
    registry.AddOneStatement(QStringLiteral("PATIENT_DATA..spER_ClearPatientForDischarge"),
                             {QStringLiteral("@IdNum"), QStringLiteral("@UserID"), QStringLiteral("@ClearRemarks")}, ClearPatientForDischarge);
}

}  // namespace server
