// STATION procedures of the discharge order: the notice billing reads, its read-back, the coded diagnoses
// of the order, the billing checklist, the ER's additional fee and the two time rules of the order; and what
// the station discharge of an admission asks: the order's state, the pending requests, the room transfer.
#include <QStringList>

#include "platform/server/NumberArg.h"
#include "platform/server/Procedures.h"
#include "platform/db/KeptColumns.h"

namespace server {

namespace {

// The operating-room record's date, read where the hospital's file keeps it; without it the order's rows
// come back undated, as for an operation not yet on record, rather than failing the whole read.
QString OperationDateOrNull(db::Connection& conn, const QString& read)
{
    return db::KeepsColumn(conn, QStringLiteral("STATION..tbORMasterFile"), QStringLiteral("OperationDate")) ? read : QStringLiteral("NULL");
}

// (IdNum, user, notice date, ordered, bill up to, operation date, final diagnosis, procedures, medical fees,
// remarks, mode, patient name, patient type[, NULL, auto date]): the visit keeps one notice, replaced by
// every save ('S') and send ('F').
void SendDcrNotice(db::ProcContext& ctx)
{
    const QString idNum = TextArg(ctx, 0);
    const QString notice = QStringLiteral("STATION..tbNurseDischargeNotice");
    // Who sent it, when and for which patient go where the hospital's file keeps them.
    const db::ColumnValues values{{QStringLiteral("UserID"), TextArg(ctx, 1)},
                              {QStringLiteral("NoticeDate"), DateArg(ctx, 2)},
                              {QStringLiteral("OrderedDate"), DateArg(ctx, 3)},
                              {QStringLiteral("BillUpTo"), DateArg(ctx, 4)},
                              {QStringLiteral("OperationDate"), DateArg(ctx, 5)},
                              {QStringLiteral("FinalDiagnosis"), ctx.Text(6)},
                              {QStringLiteral("Procedures"), ctx.Text(7)},
                              {QStringLiteral("MedicalFees"), ctx.Text(8)},
                              {QStringLiteral("Remarks"), ctx.Text(9)},
                              {QStringLiteral("RECORDSTATUS"), TextArg(ctx, 10)},
                              {QStringLiteral("PatientName"), ctx.Text(11)},
                              {QStringLiteral("PatientType"), TextArg(ctx, 12)},
                              {QStringLiteral("AutoDateTime"), ctx.args.size() > 14 ? QVariant(IntArg(ctx, 14) != 0 ? 1 : 0) : QVariant(0)}};
    if (db::UpdateKept(ctx.conn, notice, values, QStringLiteral("IDNUM = ?"), {idNum}) > 0)
        return;
    const QString hospNum =
        ctx.conn
            .Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ? "
                                 "UNION ALL SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"),
                  {idNum, idNum})
            .Text(0);
    db::InsertKept(ctx.conn, notice, values + db::ColumnValues{{QStringLiteral("IDNUM"), idNum}, {QStringLiteral("HOSPNUM"), hospNum}});
}

// (IdNum): the visit's notice as the order window reads it back.
void CheckDcrNotice(db::ProcContext& ctx)
{
    // A file that keeps no date of sending answers the notice undated, and one without a text's column
    // answers it empty.
    const QString notice = QStringLiteral("STATION..tbNurseDischargeNotice");
    const auto kept = [&](const char* column, const char* otherwise) {
        return db::KeptOr(ctx.conn, notice, QLatin1String(column), QLatin1String(otherwise)) + QStringLiteral(" AS ") + QLatin1String(column);
    };
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT RECORDSTATUS AS RecordStatus, %1, OrderedDate, BillUpTo, OperationDate, %2, %3, %4, %5 "
                                                   "FROM STATION..tbNurseDischargeNotice WHERE IDNUM = ?")
                                        .arg(db::KeptOr(ctx.conn, notice, QStringLiteral("NoticeDate"), QStringLiteral("NULL")) +
                                                 QStringLiteral(" AS Noticedate"),
                                             kept("FinalDiagnosis", "''"), kept("Procedures", "''"), kept("MedicalFees", "''"),
                                             kept("Remarks", "''")),
                                    {TextArg(ctx, 0)});
}

// (IdNum): the order's diagnoses in the grid's nine columns: the hidden description, ICD, RVS, the saved
// ICD description, the unit value, case rate, hospital and professional fee (the window fills these and
// pairs the operation back while it is still posted) and the date of the paired operation.
void GetICDDiagnosis(db::ProcContext& ctx)
{
    const QString operationDate = OperationDateOrNull(ctx.conn, QStringLiteral("(SELECT MIN(O.OperationDate) FROM STATION..tbORMasterFile O "
                                                                               "WHERE O.IDNUM = P.IDNUM AND O.PHICCODE = P.RVS)"));
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT '' AS Hidden, P.ICD AS ICD, '' AS RVS, ISNULL(P.ICDDEScRIPTION, '') AS Description, '' AS RUV, "
                       "'' AS CaseRate, '' AS HospFee, '' AS ProfFee, %1 AS OperationDate "
                       "FROM STATION..tbPxICDRVS P WHERE P.IDNUM = ? AND ISNULL(P.ICD, '') <> '' ORDER BY P.RowID")
            .arg(operationDate),
        {TextArg(ctx, 0)});
}

// (IdNum): the operations of the visit's operating-room records that carry a procedure code, in their
// order, with the procedure's package split into the hospital's and the doctors' share.
void GetCurrentPostedProcedure(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT O.PHICCODE AS RVSCode, ISNULL(R.description, '') AS Description, ISNULL(R.Unit, '') AS RUVPoints, "
                       "%1 AS OperationDate, ISNULL(K.Amount, 0) - ISNULL(K.PF, 0) AS HospitalFee, ISNULL(K.PF, 0) AS ProfessionalFee, "
                       "ISNULL(K.Package, '') AS CaseRate FROM STATION..tbORMasterFile O "
                       "LEFT JOIN MEDICARE..tbMedRVS R ON R.node_key = O.PHICCODE "
                       "LEFT JOIN MEDICARE..tbMedPackage K ON K.PackageID = "
                       "(SELECT MIN(MP.PackageID) FROM MEDICARE..tbMed_Procedures MP WHERE MP.RVSCode = O.PHICCODE) "
                       "WHERE O.IDNUM = ? AND ISNULL(O.PHICCODE, '') <> '' ORDER BY O.OperatingNum")
            .arg(OperationDateOrNull(ctx.conn, QStringLiteral("O.OperationDate"))),
        {TextArg(ctx, 0)});
}

// (IdNum): the active checklist items in the grid's column order: two blank columns, the description,
// the item number and its state, '2' when the visit's item was checked, else the item's own default.
void GetBillingCheckList(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT '' AS Blank, '' AS Mark, I.Description AS Description, I.ItemID AS ItemNo, "
                       "CASE WHEN EXISTS (SELECT 1 FROM STATION..tbNurse_BillingCheckList C WHERE C.IDNum = ? AND C.ItemID = I.ItemID) "
                       "THEN '2' ELSE ISNULL(I.DefaultStatus, '0') END AS Status "
                       "FROM STATION..tbNurse_BillingCheckListItem I WHERE ISNULL(I.Status, '1') = '1' ORDER BY I.ItemID"),
        {TextArg(ctx, 0)});
}

// (IdNum, item number, employee): the item stands checked for the visit by that employee.
void SaveBillingCheckList(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurse_BillingCheckList (IDNum, ItemID, UserID, TransDate) VALUES (?, ?, ?, GETDATE())"),
                     {TextArg(ctx, 0), IntArg(ctx, 1), TextArg(ctx, 2)});
}

// (IdNum): the ER's additional fee on the visit's bill, once; nothing when the hospital has no such fee.
// The line's columns other than its slip go where the hospital's table keeps them; a table without the
// visit or the item cannot tell the fee already billed, and bills it again.
void AddAdditionalERFee(db::ProcContext& ctx)
{
    const QString bill = QStringLiteral("BILLING..tbBillOPDailyOut");
    const QString idNum = TextArg(ctx, 0);
    const QList<db::ColumnExpression> line = {
        {QStringLiteral("IDNum"), QStringLiteral("?"), {idNum}},
        {QStringLiteral("RefNum"), QStringLiteral("'DCR'"), {}},
        {QStringLiteral("RevenueID"), QStringLiteral("'ER'"), {}},
        {QStringLiteral("ItemID"), QStringLiteral("F.ItemID"), {}},
        {QStringLiteral("Quantity"), QStringLiteral("1"), {}},
        {QStringLiteral("Amount"), QStringLiteral("F.Amount"), {}},
        {QStringLiteral("TransDate"), QStringLiteral("GETDATE()"), {}},
        {QStringLiteral("UserID"), QStringLiteral("'DCR'"), {}},
    };
    const db::KeptExpressions kept = db::KeepExpressions(ctx.conn, bill, line);
    ctx.conn.Execute(QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (%1) SELECT %2 FROM STATION..tbERAdditionalFee F "
                                    "WHERE NOT EXISTS (SELECT 1 FROM BILLING..tbBillOPDailyOut B WHERE %3 = ? AND B.RefNum = 'DCR' "
                                    "AND %4 = F.ItemID)")
                         .arg(kept.columns, kept.expressions,
                              db::KeptOr(ctx.conn, bill, QStringLiteral("IDNum"), QStringLiteral("NULL"), QStringLiteral("B")),
                              db::KeptOr(ctx.conn, bill, QStringLiteral("ItemID"), QStringLiteral("NULL"), QStringLiteral("B"))),
                     kept.binds + db::Params{idNum});
}

// (IdNum): a row once the visit or admission began 24 hours ago or more.
void CheckIfStayedOneDay(db::ProcContext& ctx)
{
    const QString idNum = TextArg(ctx, 0);
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT 1 AS Stayed FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ? AND DATEDIFF(minute, AdmDate, GETDATE()) >= 1440 "
                       "UNION ALL SELECT 1 FROM PATIENT_DATA..tbPatient WHERE IDNum = ? AND DATEDIFF(minute, AdmDate, GETDATE()) >= 1440"),
        {idNum, idNum});
}

// (IdNum): a row once the order was sent final 24 hours ago or more: a doctor may no longer amend it.
void HBPSPassedTimeLimit(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT 1 AS Passed FROM STATION..tbNurseDischargeNotice WHERE IDNUM = ? "
                                                   "AND DATEDIFF(minute, NoticeDate, GETDATE()) >= 1440"),
                                    {TextArg(ctx, 0)});
}

// (IdNum): the doctors the ER visit names beside the admission's, in their order: ID and Name.
void GetAdditionalDoctors(db::ProcContext& ctx)
{
    const QString idNum = TextArg(ctx, 0);
    // Made once: the same text at every call is known again at once among the statements kept.
    static const QString query = [] {
        QStringList parts;
        for (int n = 1; n <= 5; ++n)
            parts << QStringLiteral("SELECT %1 AS Slot, DoctorID%1 AS ID FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?").arg(n);
        return QStringLiteral("SELECT D.ID, Build_File.dbo.fn_GetDoctorsName(D.ID) AS Name FROM (") + parts.join(QStringLiteral(" UNION ALL ")) +
               QStringLiteral(") D WHERE LTRIM(RTRIM(ISNULL(D.ID, ''))) <> '' ORDER BY D.Slot");
    }();
    ctx.result.rows = ctx.conn.Open(query, {idNum, idNum, idNum, idNum, idNum});
}

// BILLING..sp_Billing_RevokeHBPS (IdNum, employee, reason): billing gives a sent order back to the ER. The
// notice returns to a saved order, so the departments take charges and requests for the visit again and
// the order window reopens it for changes; who took it back and why is kept.
void RevokeHBPS(db::ProcContext& ctx)
{
    const QString idNum = TextArg(ctx, 0);
    ctx.conn.Execute(QStringLiteral("UPDATE STATION..tbNurseDischargeNotice SET RECORDSTATUS = 'S' WHERE IDNUM = ? AND RECORDSTATUS = 'F'"), {idNum});
    ctx.conn.Execute(QStringLiteral("INSERT INTO BILLING..tbBillRevokedHBPS (IDNum, UserID, Reason, TransDate) VALUES (?, ?, ?, GETDATE())"),
                     {idNum, TextArg(ctx, 1), ctx.Text(2)});
}

// (IdNum): the admission's discharge order as billing has it; RecordStatus 'P' once the processing sheet
// was printed.
void CheckDischargeNotice(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT RECORDSTATUS AS RecordStatus FROM STATION..tbNurseDischargeNotice WHERE IDNUM = ?"),
                                    {TextArg(ctx, 0)});
}

// (IdNum): the stay's department requests neither processed nor revoked.
void ListPendingRequest(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT RequestNum, RevenueID, ItemID, Description, RequestDate FROM STATION..tbNurseCommunicationFile "
                                                   "WHERE IDNum = ? AND ProcessDate IS NULL AND ISNULL(RecordStatus, '') = '' ORDER BY RequestNum"),
                                    {TextArg(ctx, 0)});
}

// (IdNum, new room, transfer date-time, user, room rate, flag): the admission still in the hospital moves to
// the room at its rate.
void RoomTransfer(db::ProcContext& ctx)
{
    DateArg(ctx, 2);  // a transfer time the server cannot read is refused, as the server refuses it
    // A hospital's admission table may keep the room elsewhere: what it lacks of the two is not written here.
    db::UpdateKept(ctx.conn, QStringLiteral("PATIENT_DATA..tbPatient"),
                   {{QStringLiteral("RoomID"), TextArg(ctx, 1)}, {QStringLiteral("RoomRate"), NumberArg(ctx, 4)}},
                   QStringLiteral("IDNum = ? AND DcrDate IS NULL"), {TextArg(ctx, 0)});
}

}  // namespace

void AddDischargeOrderProcedures(db::ProcedureRegistry& registry)
{
    const QStringList idNum{QStringLiteral("@IdNum")};
    registry.Add(QStringLiteral("STATION..Nurse_SendDcrNotice"),
                 Params({"@IdNum", "@UserID", "@NoticeDate", "@OrderedDate", "@BillUpTo", "@OperationDate", "@FinalDiagnosis",
                         "@Procedures", "@MedicalFees", "@Remarks", "@Mode", "@PatientName", "@PatientType", "@Reserved", "@AutoDateTime"}),
                 SendDcrNotice);
    registry.AddReader(QStringLiteral("STATION..Nurse_CheckDcrNotice"), idNum, CheckDcrNotice);
    registry.AddReader(QStringLiteral("STATION..Nurse_CheckDischargeNotice"), idNum, CheckDischargeNotice);
    registry.AddReader(QStringLiteral("STATION..List_PendingRequest"), idNum, ListPendingRequest);
    registry.AddOneStatement(QStringLiteral("PATIENT_DATA..sp_Adm_RoomTransfer"),
                             Params({"@IdNum", "@RoomID", "@TransferDate", "@UserID", "@RoomRate", "@Flag"}), RoomTransfer);
    registry.AddReader(QStringLiteral("STATION..Nurse_GetICDDiagnosis"), idNum, GetICDDiagnosis);
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_Get_Patient_BillingCheckList"), idNum, GetBillingCheckList);
    registry.AddOneStatement(QStringLiteral("STATION..sp_Nurse_Save_Patient_BillingCheckList"), Params({"@IdNum", "@ItemID", "@UserID"}),
                             SaveBillingCheckList);
    registry.AddOneStatement(QStringLiteral("STATION..AddAdditionalERFee"), idNum, AddAdditionalERFee);
    registry.AddReader(QStringLiteral("STATION..CheckIfStayedOneDay"), idNum, CheckIfStayedOneDay);
    registry.AddReader(QStringLiteral("STATION..HBPSPassedTimeLimit"), idNum, HBPSPassedTimeLimit);
    registry.AddReader(QStringLiteral("STATION..sp_Get_Patient_AdditionalDoctors"), idNum, GetAdditionalDoctors);
    registry.AddReader(QStringLiteral("STATION..sp_Get_Patient_CurrentPostedProcedure"), idNum, GetCurrentPostedProcedure);
    registry.Add(QStringLiteral("BILLING..sp_Billing_RevokeHBPS"), Params({"@IdNum", "@UserID", "@Reason"}), RevokeHBPS);
}

}  // namespace server
