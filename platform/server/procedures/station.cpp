// STATION procedures of the embedded hospital server.
#include "platform/server/AccessCodes.h"
#include "platform/server/NumberArg.h"
#include "platform/server/Procedures.h"
#include "platform/server/procedures/VisitRows.h"

namespace server {

namespace {

// (user ID, enciphered access code, department): one row with the user's names when the user belongs to
// the department and the code is the one kept for the user; no row otherwise.
void CheckUserDepartmentAccess(db::ProcContext& ctx)
{
    const QStringList columns{QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName")};
    QList<QVariantList> rows;
    db::Recordset user = ctx.conn.Open(
        QStringLiteral("SELECT LastName, FirstName, MiddleName, AccessCodeHash FROM PASSWORD..tbPasswordMain "
                       "WHERE EmployeeID = ? AND OriginalDepartment = ?"),
        {ctx.Text(0), ctx.Text(2)});
    // An unknown user (or one of another department) costs the same check as a wrong code does.
    const QString kept = user.Eof() ? NoUsersKeptCode() : user.Text(QStringLiteral("AccessCodeHash"));
    if (AccessCodeMatches(ctx.Text(1), kept) && !user.Eof())
        rows.append({user.Value(0), user.Value(1), user.Value(2)});
    ctx.result.rows = db::Recordset(columns, rows);
}

// (category): the ready-made cancellation reasons of the category; the third column holds the text.
void GetCMRemarks(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT Category, Code, Remarks FROM STATION..tbNurseCMRemarks "
                                                   "WHERE Category = ? ORDER BY Code"),
                                    {NumberArg(ctx, 0)});
}

// The age from which a patient is a senior citizen.
constexpr int kSeniorCitizenAge = 60;

// (IdNum): one row when the patient is a senior citizen on the day of the visit or admission.
void CheckPatientIsSeniorCitizen(db::ProcContext& ctx)
{
    const VisitRow visit = FindVisit(ctx.conn, ctx.Text(0));
    if (!visit.found)
        return;
    db::Recordset person =
        ctx.conn.Open(QStringLiteral("SELECT HospNum, BirthDate FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), {visit.hospNum});
    const QDateTime birth = person.Eof() ? QDateTime() : person.Date(QStringLiteral("BirthDate"));
    if (birth.isValid() && visit.admDate.isValid() && AgeOn(birth.date(), visit.admDate.date()) >= kSeniorCitizenAge)
        ctx.result.rows = db::Recordset({QStringLiteral("HospNum")}, {{visit.hospNum}});
}

// (IdNum): one row when the visit or admission is under a PhilHealth membership ("NN" is none).
void CheckIfValidPHICPatient(db::ProcContext& ctx)
{
    const VisitRow visit = FindVisit(ctx.conn, ctx.Text(0));
    if (!visit.found)
        return;
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT PHICCode AS MedicareType FROM MEDICARE..tbAdmPHICTable "
                                                   "WHERE PHICCode = ? AND PHICCode <> 'NN'"),
                                    {visit.medicareType});
}

// (IdNum): isInternational 'Y' when the patient's nationality is a foreign one, 'N' otherwise; no row for
// an unknown number.
void CheckIfInternational(db::ProcContext& ctx)
{
    const VisitRow visit = FindVisit(ctx.conn, ctx.Text(0));
    if (!visit.found)
        return;
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT CASE WHEN ISNULL(N.isInternational, 0) = 1 THEN 'Y' ELSE 'N' END AS isInternational "
                                                   "FROM PATIENT_DATA..tbMaster M LEFT JOIN BUILD_FILE..tbCoNationality N "
                                                   "ON N.NationalityID = M.NationalityID WHERE M.HospNum = ?"),
                                    {visit.hospNum});
}

// (IdNum of an ER visit): the in-patient admissions made from it, the latest first.
void GetInPxAccount(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT IDNum AS IdNum FROM PATIENT_DATA..tbPatient WHERE OPDIdNum = ? ORDER BY AdmDate DESC"), {ctx.Text(0)});
}

// (HospNum): one row when the patient has a visit or admission on a Z-benefit package; LastPDTransaction is
// the date of the patient's latest request for a dialysis item of the package and case rate that was not
// revoked, NULL when none.
void CheckZFirstPackagePx(db::ProcContext& ctx)
{
    const QString hospNum = ctx.Text(0).trimmed();
    if (ctx.conn.Open(QStringLiteral("SELECT 1 FROM (SELECT HospNum, PackageID FROM PATIENT_DATA..tbOutPatient "
                                     "UNION ALL SELECT P.HospNum, P2.PackageId FROM PATIENT_DATA..tbPatient P "
                                     "JOIN PATIENT_DATA..tbPatient2 P2 ON P2.IDNum = P.IDNum) V "
                                     "JOIN BUILD_FILE..tbCoADmPackage K ON K.PackageID = V.PackageID "
                                     "WHERE K.isZPackage = 1 AND V.HospNum = ?"),
                      {hospNum})
            .Eof())
        return;
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT MAX(C.RequestDate) AS LastPDTransaction FROM STATION..tbNurseCommunicationFile C "
                       "WHERE C.HospNum = ? AND ISNULL(C.RecordStatus, '') <> 'R' AND C.ItemID IN "
                       "(SELECT I.ItemID FROM CAPD..tbcapdware_Invent I WHERE I.TransType = 'ZPACKAGE AND CASERATE')"),
        {hospNum});
}

// (IdNum, transplant code, dialysis code, kind): keeps the chart visit's transplant and dialysis codes in
// its tbPatient2 row, made for the visit when it has none. The kind ("I") changes nothing here.
void UpdateOtherInfo(db::ProcContext& ctx)
{
    const QString idNum = ctx.Text(0);
    if (ctx.conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET TransplantID = ?, DialysisID = ? WHERE IDNum = ?"),
                         {ctx.Arg(1), ctx.Arg(2), idNum}) > 0)
        return;
    const VisitRow visit = FindVisit(ctx.conn, idNum);
    if (visit.found)
        AddFurtherDataRow(ctx.conn, idNum, visit.hospNum,
                          {{QStringLiteral("TransplantID"), ctx.Arg(1)}, {QStringLiteral("DialysisID"), ctx.Arg(2)}});
}

}  // namespace

void AddStationProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("STATION..sp_Check_User_Department_Access"),
                       {QStringLiteral("@UserID"), QStringLiteral("@AccessCode"), QStringLiteral("@DeptCode")},
                       CheckUserDepartmentAccess);
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_Get_CMRemarks"), {QStringLiteral("@Category")}, GetCMRemarks);
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_Check_Patient_IsSeniorCitizen"), {QStringLiteral("@IdNum")},
                       CheckPatientIsSeniorCitizen);
    registry.AddReader(QStringLiteral("STATION..CheckIfValidPHICPatient"), {QStringLiteral("@IdNum")}, CheckIfValidPHICPatient);
    registry.AddReader(QStringLiteral("STATION..CheckIfInternational"), {QStringLiteral("@IdNum")}, CheckIfInternational);
    registry.AddReader(QStringLiteral("STATION..GetInPxAccount"), {QStringLiteral("@IdNum")}, GetInPxAccount);
    registry.AddReader(QStringLiteral("STATION..CheckZFirstPackagePx"), {QStringLiteral("@HospNum")}, CheckZFirstPackagePx);
    registry.Add(QStringLiteral("STATION..sp_Nurse_Update_OtherInfo"),
                 {QStringLiteral("@IdNum"), QStringLiteral("@TransplantID"), QStringLiteral("@DialysisID"), QStringLiteral("@Type")},
                 UpdateOtherInfo);
}

}  // namespace server
