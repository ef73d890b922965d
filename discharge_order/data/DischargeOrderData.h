#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "discharge_order/rules/CaseRateFigures.h"
#include "discharge_order/data/CaseRateLookups.h"
#include "discharge_order/rules/FeeDoctors.h"
#include "discharge_order/rules/OrderRows.h"
#include "platform/db/Recordset.h"

namespace db {
class Connection;
}

// Every statement of the discharge order: the notice and its read-back, the order's rows, the checks of the
// send (the PhilHealth case-rate look-ups are CaseRateLookups.h's). Each value is bound; errors of the server reach the caller.
namespace discharge_order::data {

// The visit's notice as STATION..Nurse_CheckDcrNotice reads it back; Exists is false when there is none.
struct Notice {
    bool Exists = false;
    QString RecordStatus;  // trimmed
    QDateTime Noticedate;
    QDateTime OrderedDate;
    QDateTime BillUpTo;
    QDateTime OperationDate;
    QString FinalDiagnosis;
    QString Procedures;
    bool ProceduresNull = false;
    QString MedicalFees;
    QString Remarks;
};
Notice CheckDcrNotice(db::Connection& conn, const QString& idNum);
// The same inside a writing transaction: the visit's notice rows are held under the update lock first (a
// missing one too, so none is added meanwhile), since the procedure's read takes no lock of its own on the
// hospital's server and billing could process the order between the read and the write.
Notice LockedDcrNotice(db::Connection& conn, const QString& idNum);

// The notice's fifteen (or thirteen) arguments, in order, to STATION..Nurse_SendDcrNotice.
void SendDcrNotice(db::Connection& conn, const QVariantList& arguments);

// The order's coded rows in the grid's nine columns (STATION..Nurse_GetICDDiagnosis).
db::Recordset GetICDDiagnosis(db::Connection& conn, const QString& idNum);
// The stored row of the visit for that ICD code, or without one for that RVS code (the first stored when
// there are several): its case type and RVS code. Nothing when neither code is given or none is stored.
struct SavedCodedRow {
    QString CaseType;
    QString RVS;
};
std::optional<SavedCodedRow> SavedCodedRowOf(db::Connection& conn, const QString& idNum, const QString& icd, const QString& rvs);
// The operation codes the order was saved with on rows of their own, without a diagnosis, in the order the
// server returns them.
QStringList SavedOperationsWithoutDiagnosis(db::Connection& conn, const QString& idNum);
// The operations posted to the visit (STATION..sp_Get_Patient_CurrentPostedProcedure): RVS code,
// description, unit value, operation date, hospital fee, professional fee, case rate.
db::Recordset CurrentPostedProcedures(db::Connection& conn, const QString& idNum);

// The visit's saved fee rows of one case type ("1", "2", ""), in their order: doctor, name, PF, order
// number, role name (through STATION..tbPHICDxRole).
db::Recordset SavedFees(db::Connection& conn, const QString& idNum, const QString& caseType);

// The checklist of the visit (STATION..sp_Nurse_Get_Patient_BillingCheckList), in the grid's columns.
db::Recordset BillingCheckList(db::Connection& conn, const QString& idNum);

// The order's writes, each replacing the visit's rows of its kind.
void DeleteFees(db::Connection& conn, const QString& idNum, const QString& caseType);
void InsertFee(db::Connection& conn, const QString& idNum, const FeeRow& fee, const QString& caseType, const std::optional<QString>& roleId);
void DeleteDiagnoses(db::Connection& conn, const QString& idNum);
void InsertDiagnosis(db::Connection& conn, const QString& idNum, const QString& icd, int orderNumber, bool primary);
void DeleteCodedRows(db::Connection& conn, const QString& idNum);
void InsertCodedRow(db::Connection& conn, const QString& idNum, const QString& caseType, const QString& rvs, const QString& icd,
                    const QString& icdDescription, const QString& rvsDescription);
void DeleteCheckList(db::Connection& conn, const QString& idNum);
void SaveCheckListItem(db::Connection& conn, const QString& idNum, int itemNo, const QString& employee);
// BILLING..sp_Billing_RevokeHBPS: billing gives the visit's sent order back (visit, employee, reason).
void RevokeHBPS(db::Connection& conn, const QString& idNum, const QString& employee, const QString& reason);
// STATION..AddAdditionalERFee for the visit.
void AddAdditionalERFee(db::Connection& conn, const QString& idNum);

// The checks of the order.
bool PhilHealthAlreadyComputed(db::Connection& conn, const QString& idNum);
bool IsDoctorUser(db::Connection& conn, const QString& employeeCode);
bool StayedOneDay(db::Connection& conn, const QString& idNum);
bool PassedTimeLimit(db::Connection& conn, const QString& idNum);
bool HasPendingRequests(db::Connection& conn, const QString& idNum);
// The visit's admission (or consultation) date from its out-patient or in-patient row; invalid when neither has one.
QDateTime AdmissionDate(db::Connection& conn, const QString& idNum);
// STATION..tbNursing_Settings' RequireDcrInstructionsBeforeClearance; no row or Null: false.
bool RequireDcrInstructions(db::Connection& conn);
// The billing date of the visit's out-patient or in-patient row; invalid when it has none.
QDateTime AdmissionBillingDate(db::Connection& conn, const QString& idNum);
bool HasDischargeInstructions(db::Connection& conn, const QString& idNum);
bool DischargeInstructionsComplete(db::Connection& conn, const QString& idNum);

// The role's identifier in STATION..tbPHICDxRole; empty when there is none.
QString GetRoleID(db::Connection& conn, const QString& role);

// The professional-fee grids' sources.
bool HasSavedFees(db::Connection& conn, const QString& idNum);
// Every saved fee row of the visit whatever its case type, by order number: doctor, name, PF, order
// number, role name.
db::Recordset AllSavedFees(db::Connection& conn, const QString& idNum);
struct DoctorRef {
    QString Code;
    QString Name;
};
// The admission's doctors in the columns' order, one per column (an empty code where the column holds
// none); nothing when the visit has no admission row.
QList<DoctorRef> AdmissionDoctors(db::Connection& conn, const QString& idNum, const QList<AdmissionDoctorColumn>& columns);
// STATION..sp_Get_Patient_AdditionalDoctors.
QList<DoctorRef> AdditionalDoctors(db::Connection& conn, const QString& idNum);
// Every saved fee row of the visit, of every case type.
void DeleteAllFees(db::Connection& conn, const QString& idNum);

// The doctors' PhilHealth roles.
qint64 GetRoleColor(db::Connection& conn, const QString& role);
QString GetRoleName(db::Connection& conn, const QString& roleId);
QString GetDoctorPHICRole(db::Connection& conn, const QString& doctorCode);
QStringList ActiveRoles(db::Connection& conn);

}  // namespace discharge_order::data
