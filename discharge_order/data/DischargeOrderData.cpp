#include "discharge_order/data/DischargeOrderData.h"

#include <algorithm>

#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "discharge_order/data/QueryHelpers.h"
#include "platform/db/DbError.h"

namespace discharge_order::data {

namespace {

using detail::AnyRow;
using detail::FirstText;

bool AnyProcedureRow(db::Connection& conn, const QString& procedure, const QString& idNum)
{
    return !conn.Call(procedure, {idNum}).rows.Eof();
}

}  // namespace

Notice LockedDcrNotice(db::Connection& conn, const QString& idNum)
{
    conn.Open(QStringLiteral("SELECT IDNUM FROM STATION..tbNurseDischargeNotice WITH (UPDLOCK, HOLDLOCK) WHERE IDNUM = ?"), {idNum});
    return CheckDcrNotice(conn, idNum);
}

Notice CheckDcrNotice(db::Connection& conn, const QString& idNum)
{
    const db::Recordset rs = conn.Call(QStringLiteral("STATION..Nurse_CheckDcrNotice"), {idNum}).rows;
    Notice notice;
    if (rs.Eof())
        return notice;
    notice.Exists = true;
    notice.RecordStatus = rs.Text(QStringLiteral("RecordStatus")).trimmed();
    notice.Noticedate = rs.Date(QStringLiteral("Noticedate"));
    notice.OrderedDate = rs.Date(QStringLiteral("OrderedDate"));
    notice.BillUpTo = rs.Date(QStringLiteral("BillUpTo"));
    notice.OperationDate = rs.Date(QStringLiteral("OperationDate"));
    notice.FinalDiagnosis = rs.Text(QStringLiteral("FinalDiagnosis"));
    notice.Procedures = rs.Text(QStringLiteral("Procedures"));
    notice.ProceduresNull = rs.IsNull(QStringLiteral("Procedures"));
    notice.MedicalFees = rs.Text(QStringLiteral("MedicalFees"));
    notice.Remarks = rs.Text(QStringLiteral("Remarks"));
    return notice;
}

void SendDcrNotice(db::Connection& conn, const QVariantList& arguments)
{
    conn.Call(QStringLiteral("STATION..Nurse_SendDcrNotice"), arguments);
}

db::Recordset GetICDDiagnosis(db::Connection& conn, const QString& idNum)
{
    return conn.Call(QStringLiteral("STATION..Nurse_GetICDDiagnosis"), {idNum}).rows;
}

std::optional<SavedCodedRow> SavedCodedRowOf(db::Connection& conn, const QString& idNum, const QString& icd, const QString& rvs)
{
    if (icd.isEmpty() && rvs.isEmpty())
        return std::nullopt;
    // Of several stored rows the first the server returns counts.
    const db::Recordset rs =
        icd.isEmpty() ? conn.Open(QStringLiteral("SELECT TOP 1 ISNULL(CASETYPE, '') AS CASETYPE, ISNULL(RVS, '') AS RVS FROM STATION..tbPxICDRVS "
                                                 "WHERE IDNUM = ? AND RVS = ?"),
                                  {idNum, rvs})
                      : conn.Open(QStringLiteral("SELECT TOP 1 ISNULL(CASETYPE, '') AS CASETYPE, ISNULL(RVS, '') AS RVS FROM STATION..tbPxICDRVS "
                                                 "WHERE IDNUM = ? AND ICD = ?"),
                                  {idNum, icd});
    if (rs.Eof())
        return std::nullopt;
    return SavedCodedRow{rs.Text(0).trimmed(), rs.Text(1).trimmed()};
}

QStringList SavedOperationsWithoutDiagnosis(db::Connection& conn, const QString& idNum)
{
    QStringList codes;
    for (db::Recordset rs = conn.Open(QStringLiteral("SELECT RVS FROM STATION..tbPxICDRVS WHERE IDNUM = ? AND ISNULL(ICD, '') = '' "
                                                     "AND ISNULL(RVS, '') <> ''"),
                                      {idNum});
         !rs.Eof(); rs.MoveNext())
        codes.append(rs.Text(0).trimmed());
    return codes;
}

db::Recordset CurrentPostedProcedures(db::Connection& conn, const QString& idNum)
{
    return conn.Call(QStringLiteral("STATION..sp_Get_Patient_CurrentPostedProcedure"), {idNum}).rows;
}

db::Recordset SavedFees(db::Connection& conn, const QString& idNum, const QString& caseType)
{
    return conn.Open(QStringLiteral("SELECT F.DOCTORID, F.DOCTORNAME, F.PF, F.ORDERNUMBER, ISNULL(R.Role, '') AS Role "
                                    "FROM STATION..tbNurseProfFees F LEFT JOIN STATION..tbPHICDxRole R ON R.RoleID = F.RoleID "
                                    "WHERE F.IDNUM = ? AND ISNULL(F.CASETYPE, '') = ? ORDER BY F.ORDERNUMBER"),
                     {idNum, caseType});
}

db::Recordset BillingCheckList(db::Connection& conn, const QString& idNum)
{
    return conn.Call(QStringLiteral("STATION..sp_Nurse_Get_Patient_BillingCheckList"), {idNum}).rows;
}

void DeleteFees(db::Connection& conn, const QString& idNum, const QString& caseType)
{
    conn.Execute(QStringLiteral("DELETE STATION..tbNurseProfFees WHERE IDNUM = ? and ISNULL(CASETYPE,'') = ?"), {idNum, caseType});
}

void InsertFee(db::Connection& conn, const QString& idNum, const FeeRow& fee, const QString& caseType, const std::optional<QString>& roleId)
{
    QString pf = fee.Amount;
    pf.remove(u',');
    const db::Params values{idNum, fee.DoctorID, fee.DoctorName, pf.trimmed().isEmpty() ? QVariant(0) : QVariant(pf.trimmed()),
                            fee.GridRow, caseType};
    if (roleId)
        conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurseProfFees (IDNUM,DOCTORID,DOCTORNAME,PF,ORDERNUMBER,CASETYPE, RoleID) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     values + db::Params{*roleId});
    else
        conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurseProfFees (IDNUM,DOCTORID,DOCTORNAME,PF,ORDERNUMBER,CASETYPE) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     values);
}

void DeleteDiagnoses(db::Connection& conn, const QString& idNum)
{
    conn.Execute(QStringLiteral("DELETE PATIENT_DATA..tbPatientDiagnosis WHERE IDNUM = ?"), {idNum});
}

void InsertDiagnosis(db::Connection& conn, const QString& idNum, const QString& icd, int orderNumber, bool primary)
{
    conn.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..TBPATIENTDIAGNOSIS (IDNUM,DIAGNOSISID,ORDERNUMBER,PRIMARYDIAGNOSIS) VALUES (?, ?, ?, ?)"),
                 {idNum, icd, orderNumber, primary ? QStringLiteral("Y") : QStringLiteral("N")});
}

void DeleteCodedRows(db::Connection& conn, const QString& idNum)
{
    conn.Execute(QStringLiteral("DELETE STATION..tbPxICDRVS WHERE IDNUM = ?"), {idNum});
}

void InsertCodedRow(db::Connection& conn, const QString& idNum, const QString& caseType, const QString& rvs, const QString& icd,
                    const QString& icdDescription, const QString& rvsDescription)
{
    conn.Execute(QStringLiteral("INSERT INTO STATION..tbPxICDRVS (IDNUM,CASETYPE,RVS,ICD, ICDDEScRIPTION, RVSDESCRIPTION) VALUES (?, ?, ?, ?, ?, ?)"),
                 {idNum, caseType, rvs, icd, icdDescription, rvsDescription});
}

void DeleteCheckList(db::Connection& conn, const QString& idNum)
{
    conn.Execute(QStringLiteral("DELETE STATION..tbNurse_BillingCheckList Where IDNum = ?"), {idNum});
}

void SaveCheckListItem(db::Connection& conn, const QString& idNum, int itemNo, const QString& employee)
{
    conn.Call(QStringLiteral("STATION..sp_Nurse_Save_Patient_BillingCheckList"), {idNum, itemNo, employee});
}

void RevokeHBPS(db::Connection& conn, const QString& idNum, const QString& employee, const QString& reason)
{
    conn.Call(QStringLiteral("BILLING..sp_Billing_RevokeHBPS"), {idNum, employee, reason});
}

void AddAdditionalERFee(db::Connection& conn, const QString& idNum)
{
    conn.Call(QStringLiteral("STATION..AddAdditionalERFee"), {idNum});
}

bool PhilHealthAlreadyComputed(db::Connection& conn, const QString& idNum)
{
    return AnyRow(conn, QStringLiteral("SELECT TOP 1 1 FROM MEDICARE..TBMEDACTUAL WHERE IDNUM = ?"), {idNum});
}

bool IsDoctorUser(db::Connection& conn, const QString& employeeCode)
{
    // Only the user's code and doctor code are read from the password table.
    return AnyRow(conn,
                  QStringLiteral("SELECT TOP 1 EmployeeID FROM PASSWORD..tbPasswordMain WHERE EmployeeID = ? AND LTRIM(RTRIM(ISNULL(DoctorID, ''))) <> ''"),
                  {employeeCode});
}

bool StayedOneDay(db::Connection& conn, const QString& idNum)
{
    return AnyProcedureRow(conn, QStringLiteral("STATION..CheckIfStayedOneDay"), idNum);
}

bool PassedTimeLimit(db::Connection& conn, const QString& idNum)
{
    return AnyProcedureRow(conn, QStringLiteral("STATION..HBPSPassedTimeLimit"), idNum);
}

bool HasPendingRequests(db::Connection& conn, const QString& idNum)
{
    return AnyRow(conn,
                  QStringLiteral("SELECT TOP 1 1 FROM STATION..TBNurseCommunicationFile WHERE IDNum = ? AND LTRIM(RTRIM(ISNULL(RecordStatus, ''))) = ''"),
                  {idNum});
}

QDateTime AdmissionDate(db::Connection& conn, const QString& idNum)
{
    const db::Recordset rs = conn.Open(QStringLiteral("SELECT AdmDate FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ? "
                                                      "UNION ALL SELECT AdmDate FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"),
                                       {idNum, idNum});
    return rs.Eof() ? QDateTime() : rs.Date(QStringLiteral("AdmDate"));
}

QDateTime AdmissionBillingDate(db::Connection& conn, const QString& idNum)
{
    // A server that keeps no billing date on the visit and admission rows shows none.
    if (!db::ServerHasColumn(conn, QStringLiteral("PATIENT_DATA..tbOutPatient"), QStringLiteral("BillingDate")) ||
        !db::ServerHasColumn(conn, QStringLiteral("PATIENT_DATA..tbPatient"), QStringLiteral("BillingDate")))
        return {};
    const db::Recordset rs = conn.Open(QStringLiteral("SELECT BillingDate FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ? "
                                                      "UNION ALL SELECT BillingDate FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"),
                                       {idNum, idNum});
    return rs.Eof() ? QDateTime() : rs.Date(QStringLiteral("BillingDate"));
}

bool RequireDcrInstructions(db::Connection& conn)
{
    const db::Recordset rs = conn.Open(QStringLiteral("Select RequireDcrInstructionsBeforeClearance from STATION..tbnursing_settings"));
    return !rs.Eof() && !rs.IsNull(QStringLiteral("RequireDcrInstructionsBeforeClearance")) && rs.Number(0) != 0;
}

bool HasDischargeInstructions(db::Connection& conn, const QString& idNum)
{
    return AnyRow(conn, QStringLiteral("SELECT TOP 1 1 FROM STATION..tbNurseDischargeInstructions WHERE IDNum = ?"), {idNum});
}

bool DischargeInstructionsComplete(db::Connection& conn, const QString& idNum)
{
    const db::Recordset rs = conn.Open(QStringLiteral("SELECT Instructions, Medications FROM STATION..tbNurseDischargeInstructions WHERE IDNum = ?"),
                                       {idNum});
    return !rs.Eof() && !rs.Text(0).isEmpty() && !rs.Text(1).isEmpty();
}

QString GetRoleID(db::Connection& conn, const QString& role)
{
    return FirstText(conn, QStringLiteral("Select RoleID From STATION..tbPHICDxRole Where Role = ?"), {role});
}

bool HasSavedFees(db::Connection& conn, const QString& idNum)
{
    return AnyRow(conn, QStringLiteral("SELECT 1 FROM STATION..tbNurseProfFees WHERE Idnum = ?"), {idNum});
}

db::Recordset AllSavedFees(db::Connection& conn, const QString& idNum)
{
    return conn.Open(QStringLiteral("SELECT F.DOCTORID, F.DOCTORNAME, F.PF, F.ORDERNUMBER, ISNULL(R.Role, '') AS Role "
                                    "FROM STATION..tbNurseProfFees F LEFT JOIN STATION..tbPHICDxRole R ON R.RoleID = F.RoleID "
                                    "WHERE F.IDNUM = ? ORDER BY F.ORDERNUMBER"),
                     {idNum});
}

namespace {

// The statement that reads the admission's doctors by the given columns, made once for the columns a site
// uses: every opening of the order asks it again with the same columns.
const QString& AdmissionDoctorsStatement(const QList<AdmissionDoctorColumn>& columns)
{
    thread_local QList<AdmissionDoctorColumn> madeFor;
    thread_local QString sql;
    const auto sameColumn = [](const AdmissionDoctorColumn& a, const AdmissionDoctorColumn& b) {
        return a.Code == b.Code && a.NameAlias == b.NameAlias;
    };
    const bool same = !sql.isEmpty() && madeFor.size() == columns.size() &&
                      (madeFor.constData() == columns.constData() || std::equal(columns.begin(), columns.end(), madeFor.begin(), sameColumn));
    if (same)
        return sql;
    // The column names come from the fixed list of the admission's doctor columns, never from input.
    sql = QStringLiteral("SELECT ");
    for (const AdmissionDoctorColumn& column : columns) {
        if (&column != &columns.front())
            sql += QStringLiteral(", ");
        sql += QStringLiteral("P.") + column.Code + QStringLiteral(" AS ") + column.Code + QStringLiteral(", Build_File.dbo.fn_GetDoctorsName(P.") +
               column.Code + QStringLiteral(") AS ") + column.NameAlias;
    }
    sql += QStringLiteral(" FROM Patient_Data..tbpatient P WHERE P.IDNum = ?");
    madeFor = columns;
    return sql;
}

}  // namespace

QList<DoctorRef> AdmissionDoctors(db::Connection& conn, const QString& idNum, const QList<AdmissionDoctorColumn>& columns)
{
    const QString& sql = AdmissionDoctorsStatement(columns);
    const db::Recordset rs = conn.Open(sql, {idNum});
    QList<DoctorRef> doctors;
    if (rs.Eof())
        return doctors;
    // Each doctor's code and name stand side by side, in the columns' order.
    doctors.reserve(columns.size());
    for (int column = 0; column < columns.size(); ++column)
        doctors.append({rs.Text(2 * column).trimmed(), rs.Text(2 * column + 1)});
    return doctors;
}

QList<DoctorRef> AdditionalDoctors(db::Connection& conn, const QString& idNum)
{
    QList<DoctorRef> doctors;
    for (db::Recordset rs = conn.Call(QStringLiteral("STATION..sp_Get_Patient_AdditionalDoctors"), {idNum.trimmed()}).rows; !rs.Eof(); rs.MoveNext())
        doctors.append({rs.Text(QStringLiteral("ID")), rs.Text(QStringLiteral("Name"))});
    return doctors;
}

void DeleteAllFees(db::Connection& conn, const QString& idNum)
{
    conn.Execute(QStringLiteral("DELETE Station..tbNurseProfFees WHERE IDNum = ?"), {idNum});
}

qint64 GetRoleColor(db::Connection& conn, const QString& role)
{
    const db::Recordset rs = conn.Open(QStringLiteral("Select RoleColor From STATION..tbPHICDxRole Where Role = ?"), {role});
    if (rs.Eof())
        return 0;
    // A role without a colour is a fault of the role table, reported rather than shown black in silence.
    if (rs.IsNull(QStringLiteral("RoleColor")))
        throw db::DbError(QStringLiteral("Invalid use of Null: the role \"%1\" has no colour.").arg(role));
    return RoleColourNumber(rs.Text(0));
}

QString GetRoleName(db::Connection& conn, const QString& roleId)
{
    return FirstText(conn, QStringLiteral("Select Role From STATION..tbPHICDxRole Where RoleID = ?"), {roleId});
}

QString GetDoctorPHICRole(db::Connection& conn, const QString& doctorCode)
{
    return FirstText(conn, QStringLiteral("Select isnull(PHICRole,'') as PHICRole FROM BUILD_FILE..tbcoDoctor Where DoctorID = ?"), {doctorCode});
}

QStringList ActiveRoles(db::Connection& conn)
{
    QStringList roles;
    for (db::Recordset rs = conn.Open(QStringLiteral("Select Role From STATION..tbPHICDxRole Where Status = 'Y' Order By Role")); !rs.Eof(); rs.MoveNext())
        roles << rs.Text(0);
    return roles;
}

}  // namespace discharge_order::data
