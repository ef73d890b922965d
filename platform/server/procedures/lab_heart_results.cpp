// The laboratory's tabular result procedures and the heart station's lists, as the chart's Laboratory and
// Heart Station sub-tabs read them.
#include "platform/server/Procedures.h"

namespace server {

namespace {

// (IdNum): one record, the number of calendar days from the visit's first result to its last (maxcol)
// and the first of them (StartDate); no record when the visit has no result.
void LabResultMaxCol(db::ProcContext& ctx)
{
    const db::Recordset span = ctx.conn.Open(
        QStringLiteral("SELECT MIN(ResultDate) AS FirstDate, MAX(ResultDate) AS LastDate FROM LABORATORY..tbLabResult WHERE IDNum = ?"),
        {TextArg(ctx, 0)});
    if (span.Eof() || span.Value(0).isNull())
        return;
    const QDate first = span.Date(QStringLiteral("FirstDate")).date();
    const QDate last = span.Date(QStringLiteral("LastDate")).date();
    ctx.result.rows = db::Recordset({QStringLiteral("maxcol"), QStringLiteral("StartDate")},
                                    {{int(first.daysTo(last)) + 1, QDateTime(first, QTime(0, 0))}});
}

// (IdNum): one record per result of the visit, a section's results together and, within it, an exam's
// one after another, earliest first.
void LabResultNormalValues(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT S.SectionName AS Section, E.LabExam AS Exam, V.NormalValues AS NormalValue, R.LabExamID, "
                       "R.ResultDate AS Resultdate, V.Result AS result FROM LABORATORY..tbLabResult R "
                       "LEFT JOIN LABORATORY..tbLabResultValue V ON V.RequestNum = R.RequestNum "
                       "LEFT JOIN BUILD_FILE..tbCoLabExam E ON E.LabExamID = R.LabExamID "
                       "LEFT JOIN LABORATORY..tbLabSection S ON S.SectionID = E.LabSectionID "
                       "WHERE R.IDNum = ? ORDER BY S.SectionName, E.LabExam, R.ResultDate, R.RequestNum"),
        {TextArg(ctx, 0)});
}

QString DoctorOf(const char* alias)
{
    return QStringLiteral("ISNULL(%1.LastName + ', ' + %1.FirstName, '')").arg(QLatin1String(alias));
}

// (IdNum): the visit's heart-station requests from the log book, a package as one row without a form
// letter (its examinations are reported through the package procedure).
void GetHrt(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT L.RequestNum AS [Request No.], L.Description AS [EXAMINATION NAME], L.TransDate AS [TRANS. DATE], "
                       "L.ResultDate AS [RESULT DATE], L.FormType AS Form, %1 AS [ATTN. DOCTOR], %2 AS CARDIOLOGIST "
                       "FROM CARDIO..tbHrtLogBook L LEFT JOIN BUILD_FILE..tbCoDoctor A ON A.DoctorID = L.AttendingID "
                       "LEFT JOIN BUILD_FILE..tbCoDoctor C ON C.DoctorID = L.CardiologistID "
                       "WHERE L.IDNum = ? AND L.PackageRequestNum IS NULL ORDER BY L.TransDate, L.RequestNum")
            .arg(DoctorOf("A"), DoctorOf("C")),
        {ctx.Text(0)});
}

// (IdNum, RequestNum): the examinations of a package request of the visit, with their own letters.
void PackageExams(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT FormType, RequestNum FROM CARDIO..tbHrtLogBook "
                                                   "WHERE IDNum = ? AND PackageRequestNum = ? ORDER BY RequestNum"),
                                    {TextArg(ctx, 0), TextArg(ctx, 1)});
}

}  // namespace

void AddLabHeartResultProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_MaxCol"), {QStringLiteral("@IdNum")}, LabResultMaxCol);
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_NormalValues"), {QStringLiteral("@IdNum")},
                       LabResultNormalValues);
    registry.AddReader(QStringLiteral("STATION..Nurse_GetHrt"), {QStringLiteral("@IdNum")}, GetHrt);
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_HS_Result_PackageExams"),
                       {QStringLiteral("@IdNum"), QStringLiteral("@RequestNum")}, PackageExams);
}

}  // namespace server
