// The lists behind the result alerts of the main window, in the embedded hospital server: the panic
// values, the laboratory results the station releases and has received, the verified results waiting to
// be printed with the marking of a printed one, and the radiology examinations of a patient by section.
#include "platform/server/NumberArg.h"
#include "platform/server/Procedures.h"
#include "platform/server/procedures/ListColumns.h"
#include "platform/server/procedures/RadiologySections.h"

namespace server {

namespace {

// The room of a visit as the lists show it: the admission's room, "ER/OPD" for an ER or out-patient visit.
const QString kRoomColumn = QStringLiteral("ISNULL(A.RoomID, 'ER/OPD')");
// The visit or admission of a row's IDNum (alias R), and its patient's master row.
const QString kPatientJoins = QStringLiteral(
    " LEFT OUTER JOIN PATIENT_DATA..tbOutPatient V ON V.IDNum = R.IDNum"
    " LEFT OUTER JOIN PATIENT_DATA..tbPatient A ON A.IDNum = R.IDNum"
    " LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = ISNULL(V.HospNum, A.HospNum)");
const QString kHospNumColumn = QStringLiteral("ISNULL(V.HospNum, A.HospNum)");
// Whole years by the calendar: one less while this year's birthday is still to come.
const QString kAgeColumn = QStringLiteral(
    "CASE WHEN M.BirthDate IS NULL THEN '' ELSE CONVERT(VARCHAR(5), DATEDIFF(yy, M.BirthDate, GETDATE()) - "
    "CASE WHEN DATEADD(yy, DATEDIFF(yy, M.BirthDate, GETDATE()), M.BirthDate) > GETDATE() THEN 1 ELSE 0 END) END");

// Flagged laboratory values no one has acknowledged yet, newest first, in the positions the panic list
// reads: hospital and admission numbers, last, first and middle names, the request's charge slip, exam,
// panic value, result, unit, result date and request number.
void AbnormalLabResults(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT ") + kHospNumColumn +
        QStringLiteral(" AS HospNum, R.IDNum AS IdNum, M.LastName, M.FirstName, M.MiddleName, L.Reference AS RefNum, "
                       "ISNULL(E.LabExam, R.LabExamID) AS Exam, ISNULL(R.PanicValue, '') AS PanicValue, R.Result, "
                       "ISNULL(R.Unit, '') AS Unit, ") +
        DateTimeColumn(QStringLiteral("R.ResultDate")) +
        QStringLiteral(" AS ResultDate, R.RequestNum FROM LABORATORY..tbLabPanicValue R") + kPatientJoins +
        QStringLiteral(" LEFT OUTER JOIN LABORATORY..tbLabResult L ON L.RequestNum = R.RequestNum"
                       " LEFT OUTER JOIN BUILD_FILE..tbCoLabExam E ON E.LabExamID = R.LabExamID"
                       " WHERE R.AcknowledgedDate IS NULL ORDER BY R.ResultDate DESC"));
}

// (station code, state): state '1' lists the station's results waiting for release, behind a blank tag
// column; state '2' the results received. The last three columns are the verification date, the
// receipt, and the request number that the acknowledgement passes back.
void LabResultsForRelease(db::ProcContext& ctx)
{
    const bool waiting = TextArg(ctx, 1) == QLatin1String("1");
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT ") + (waiting ? QStringLiteral("'' AS Tag, ") : QString()) + kHospNumColumn +
            QStringLiteral(" AS HospNum, R.IDNum AS IdNum, ") + FullNameColumn(QStringLiteral("M")) +
            QStringLiteral(" AS PatientName, R.LabExamID AS LabID, ISNULL(E.LabExam, '') AS LabExam, ") + kRoomColumn +
            QStringLiteral(" AS RoomNo, R.VerifiedDate, ISNULL(R.ReleasedBy, '') AS ReleasedBy, R.RequestNum "
                           "FROM LABORATORY..tbLabResultRelease R") +
            kPatientJoins +
            QStringLiteral(" LEFT OUTER JOIN BUILD_FILE..tbCoLabExam E ON E.LabExamID = R.LabExamID WHERE R.StationID = ? AND ") +
            (waiting ? QStringLiteral("R.ReleaseDate IS NULL") : QStringLiteral("R.ReleaseDate IS NOT NULL")) +
            QStringLiteral(" ORDER BY R.VerifiedDate, R.RequestNum"),
        {TextArg(ctx, 0)});
}

// (IdNum, HospNum, LabExamID, RevenueID, RequestNum, user): the station has received the result. A result
// received already stays as it was received first. Answers one row: Received 1 when this call received it,
// 0 when someone had before; ReleasedBy, who holds the receipt (empty for a result the server does not know).
void SaveLabResultAcknowledgement(db::ProcContext& ctx)
{
    const QVariantList key{TextArg(ctx, 4), TextArg(ctx, 0), TextArg(ctx, 2)};
    const int received =
        ctx.conn.Execute(QStringLiteral("UPDATE LABORATORY..tbLabResultRelease SET ReleasedBy = ?, ReleaseDate = GETDATE() "
                                        "WHERE RequestNum = ? AND IDNum = ? AND LabExamID = ? AND ReleaseDate IS NULL"),
                         QVariantList{TextArg(ctx, 5)} + key);
    // The caller holds the receipt it has just written: only a result received before is looked up again
    // for its holder (a second search of the results, which doubled a long acknowledgement).
    QString holder = TextArg(ctx, 5);
    if (received == 0) {
        const db::Recordset row = ctx.conn.Open(QStringLiteral("SELECT ISNULL(ReleasedBy, '') FROM LABORATORY..tbLabResultRelease "
                                                               "WHERE RequestNum = ? AND IDNum = ? AND LabExamID = ?"),
                                                key);
        holder = row.Eof() ? QString() : row.Text(0);
    }
    ctx.result.rows = db::Recordset({QStringLiteral("Received"), QStringLiteral("ReleasedBy")}, {{received > 0 ? 1 : 0, holder}});
}

// (station code): the station's verified laboratory results not printed yet: patient, exam, result date
// and time, charge slip, request and admission numbers.
void LabAutoPrint(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT ") + FullNameColumn(QStringLiteral("M")) +
            QStringLiteral(" AS PatientName, ISNULL(E.LabExam, L.LabExamID) AS ExamName, ISNULL(L.ResultDate, R.VerifiedDate) AS ResultDate, "
                           "ISNULL(L.Reference, '') AS ChargeSlip, R.RequestNum, R.IDNum AS IdNum "
                           "FROM STATION..tbNurseResultsAutoPrint R") +
            kPatientJoins +
            QStringLiteral(" LEFT OUTER JOIN LABORATORY..tbLabResult L ON L.RequestNum = R.RequestNum"
                           " LEFT OUTER JOIN BUILD_FILE..tbCoLabExam E ON E.LabExamID = L.LabExamID"
                           " WHERE R.StationID = ? AND R.RevenueID = 'LB' AND R.PrintedDate IS NULL ORDER BY R.VerifiedDate, R.RequestNum"),
        {TextArg(ctx, 0)});
}

using Section = RadiologySection;
const Section& kAlertXray = kXraySection;
const Section& kAlertCT = kCTSection;
const Section& kAlertUltrasound = kUltrasoundSection;

// (station code, kind 1 x-ray, 2 CT, 3 ultrasound): the station's verified results of the section not
// printed yet, with what the print needs of the patient.
void RadiologyAutoPrint(db::ProcContext& ctx)
{
    const int kind = int(NumberArg(ctx, 1));
    const Section* section = kind == 1 ? &kAlertXray : kind == 2 ? &kAlertCT : kind == 3 ? &kAlertUltrasound : nullptr;
    if (!section)
        return;
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT ") + FullNameColumn(QStringLiteral("M")) +
            QStringLiteral(" AS PatientName, ISNULL(X.%1, X2.ItemCode) AS ExamName, ISNULL(X2.TransDate, R.VerifiedDate) AS TransDate, "
                           "X2.ResultDate, R.RequestNum, R.IDNum AS IdNum, ")
                .arg(QLatin1String(section->name)) +
            kHospNumColumn + QStringLiteral(" AS HospNum, ") + kRoomColumn + QStringLiteral(" AS Room, ISNULL(M.Sex, '') AS Sex, ") +
            kAgeColumn +
            QStringLiteral(" AS Age, LTRIM(ISNULL(M.HouseStreet, '') + ' ' + ISNULL(M.Town, '')) AS Address, "
                           "ISNULL(M.CivilStatusID, '') AS CivilStatus, ") +
            DoctorNameColumn(QStringLiteral("D")) + QStringLiteral(" AS Doctor, ") + DoctorNameColumn(QStringLiteral("RD")) +
            QStringLiteral(" AS Radiologist FROM STATION..tbNurseResultsAutoPrint R") + kPatientJoins +
            QStringLiteral(" LEFT OUTER JOIN %1 X2 ON X2.RequestNum = R.RequestNum"
                           " LEFT OUTER JOIN %2 X ON X.%3 = X2.ItemCode"
                           " LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = ISNULL(V.DoctorID1, A.AttendingDr1)"
                           " LEFT OUTER JOIN BUILD_FILE..tbCoDoctor RD ON RD.DoctorID = X2.RadiologistID"
                           " WHERE R.StationID = ? AND R.RevenueID = ? AND R.PrintedDate IS NULL ORDER BY R.VerifiedDate, R.RequestNum")
                .arg(QLatin1String(section->results), QLatin1String(section->catalogue), QLatin1String(section->code)),
        {TextArg(ctx, 0), QLatin1String(section->revenue)});
}

// (RequestNum, RevenueID): the request was printed; it leaves the lists and the poll.
void UpdateMasterFile(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("UPDATE STATION..tbNurseResultsAutoPrint SET PrintedDate = GETDATE() "
                                    "WHERE RequestNum = ? AND RevenueID = ? AND PrintedDate IS NULL"),
                     {TextArg(ctx, 0), TextArg(ctx, 1)});
}

// (HospNum): every examination of the section with a result for the patient, whatever the visit, newest
// first; the eighth column is the interpretation.
void PatientExaminations(db::ProcContext& ctx, const Section& section)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT R.RequestNum AS [Request No.], R.IDNum AS [Adm. No.], ISNULL(X.%1, R.ItemCode) AS Examination, "
                       "R.TransDate AS [Trans. Date], R.ResultDate AS [Result Date], ")
                .arg(QLatin1String(section.name)) +
            DoctorNameColumn(QStringLiteral("RD")) +
            QStringLiteral(" AS Radiologist, ISNULL(R.FileNum, '') AS [File No.], R.Interpretation FROM %1 R"
                           " LEFT OUTER JOIN %2 X ON X.%3 = R.ItemCode"
                           " LEFT OUTER JOIN BUILD_FILE..tbCoDoctor RD ON RD.DoctorID = R.RadiologistID"
                           " LEFT OUTER JOIN PATIENT_DATA..tbOutPatient V ON V.IDNum = R.IDNum"
                           " LEFT OUTER JOIN PATIENT_DATA..tbPatient A ON A.IDNum = R.IDNum"
                           " WHERE ISNULL(V.HospNum, A.HospNum) = ? ORDER BY R.ResultDate DESC")
                .arg(QLatin1String(section.results), QLatin1String(section.catalogue), QLatin1String(section.code)),
        {TextArg(ctx, 0)});
}

}  // namespace

void AddResultAlertProcedures(db::ProcedureRegistry& registry)
{
    const QStringList station{QStringLiteral("@StationCode")};
    const QStringList hospNum{QStringLiteral("@HospNum")};
    registry.AddReader(QStringLiteral("STATION..GetLBAbnormalResult"), {}, AbnormalLabResults);
    registry.AddReader(QStringLiteral("STATION..Nurse_Get_LabResult"), {QStringLiteral("@StationCode"), QStringLiteral("@State")},
                       LabResultsForRelease);
    registry.Add(QStringLiteral("STATION..SaveLabResultAcknowledgement"),
                 {QStringLiteral("@IdNum"), QStringLiteral("@HospNum"), QStringLiteral("@LabExamID"), QStringLiteral("@RevenueID"),
                  QStringLiteral("@RequestNum"), QStringLiteral("@UserID")},
                 SaveLabResultAcknowledgement);
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_Get_LabAutoPrint"), station, LabAutoPrint);
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_Get_RadiologyAutoPrint"), {QStringLiteral("@StationCode"), QStringLiteral("@Kind")},
                       RadiologyAutoPrint);
    registry.AddOneStatement(QStringLiteral("STATION..sp_Comm_UpdateMasterFile"), {QStringLiteral("@RequestNum"), QStringLiteral("@RevenueID")},
                             UpdateMasterFile);
    // Called without a database name: they live in the station's database, which is the session's own.
    registry.AddReader(QStringLiteral("STATION..Nurse_GetXray"), hospNum, [](db::ProcContext& ctx) { PatientExaminations(ctx, kAlertXray); });
    registry.AddReader(QStringLiteral("STATION..Nurse_GetUltra"), hospNum,
                       [](db::ProcContext& ctx) { PatientExaminations(ctx, kAlertUltrasound); });
    registry.AddReader(QStringLiteral("STATION..Nurse_GetCT"), hospNum, [](db::ProcContext& ctx) { PatientExaminations(ctx, kAlertCT); });
}

}  // namespace server
