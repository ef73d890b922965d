// The station's procedures that send requests to the departments and take them back: the request row and
// its logbook entry, the staging rows of one save, the departments' charging at request time, the
// laboratory request-form lines, billing adjustments, revocation, and the listings the reprints read.
#include "platform/db/DbError.h"
#include "platform/db/ProcedureMarks.h"
#include "platform/db/ServerClock.h"
#include "platform/server/NumberArg.h"
#include "platform/server/Procedures.h"
#include "platform/server/procedures/charges.h"
#include "platform/db/KeptColumns.h"

namespace server {

namespace {

const QString kCommunication = QStringLiteral("STATION..tbNurseCommunicationFile");

QString Host()
{
    return db::WorkstationName();
}

// The first arguments of every request; the rest depend on who sends it and the site.
enum RequestArg {
    kHospNum, kIdNum, kPatientType, kItemID, kAmount, kQuantity, kItemText, kSection, kRequestDate, kRevenueID,
    kDoctorCode, kBlank12, kUser, kRemarks, kDescription, kStation, kStat, kFixed18, kSpecimen, kTransplant,
    kDialysis, kAMPickUp, kDoctorName, kPortable, kReason, kDepartmentInfo, kEmpty27,
    kExamArgs,                   // 27: an exam request
    kIncludePrevious = 31,       // the fifth of the five more a BRLO workstation sends
    kMedicineArgs = 23,          // a medicine or supply request stops after the doctor's name
};

// The scheduled time is the last argument when the caller sends one more than its form has.
QVariant ScheduledArg(const db::ProcContext& ctx)
{
    const int count = int(ctx.args.size());
    if (count == kExamArgs + 1 || count == kExamArgs + 6)
        return DateArg(ctx, count - 1);
    return QVariant();
}

// Writes one request row and its logbook entry; answers the RequestNum it made, so the caller never has to
// look for it among the visit's other open requests.
void AppendNurseLogBook(db::ProcContext& ctx)
{
    const int count = int(ctx.args.size());
    if (count < kMedicineArgs)
        throw db::DbError(QStringLiteral("Procedure or function Nurse_AppendNurseLogBook expects parameter "
                                         "'@RequestingDoctor', which was not supplied."));
    const QVariant requestDate = DateArg(ctx, kRequestDate);
    const bool brlo = count >= kExamArgs + 5;
    const int includePrevious = brlo ? IntArg(ctx, kIncludePrevious) : 0;
    const QString fixed18 = TextArg(ctx, kFixed18);
    // The request row and its logbook entry keep, besides what the documents give them, what the station's
    // lists show of a request, where the hospital's file has the columns for it.
    db::InsertKept(ctx.conn, kCommunication,
               {{"IDNum", TextArg(ctx, kIdNum)},
                {"HospNum", TextArg(ctx, kHospNum)},
                {"PatientType", TextArg(ctx, kPatientType)},
                {"ItemID", TextArg(ctx, kItemID)},
                {"Amount", TextArg(ctx, kAmount)},
                {"Quantity", NumberArg(ctx, kQuantity)},
                {"ItemText", ctx.Text(kItemText).trimmed()},
                {"SectionID", TextArg(ctx, kSection)},
                {"RequestDate", requestDate},
                {"RevenueID", TextArg(ctx, kRevenueID)},
                {"DoctorCode", ctx.Text(kDoctorCode).trimmed()},
                {"RequestBy", TextArg(ctx, kUser)},
                {"Remarks", ctx.Text(kRemarks).trimmed()},
                {"Description", ctx.Text(kDescription).trimmed()},
                {"StationID", TextArg(ctx, kStation)},
                {"Stat", TextArg(ctx, kStat)},
                {"Generic", fixed18 == QLatin1String("1") ? QStringLiteral("1") : QString()},
                {"SpecimenID", TextArg(ctx, kSpecimen)},
                {"TransplantCode", TextArg(ctx, kTransplant)},
                {"DialysisCode", TextArg(ctx, kDialysis)},
                {"AMPickUp", IntArg(ctx, kAMPickUp)},
                {"DoctorName", ctx.Text(kDoctorName).trimmed()},
                {"PortableMachine", count > kPortable ? IntArg(ctx, kPortable) : 0},
                {"Reason", count > kReason ? ctx.Text(kReason).trimmed() : QString()},
                {"DepartmentInfo", count > kDepartmentInfo ? ctx.Text(kDepartmentInfo).trimmed() : QString()},
                {"ScheduledDate", ScheduledArg(ctx)},
                {"toinclude", includePrevious != 0 ? 1 : 0},
                {"RecordStatus", QString()},
                {"HostName", Host()}});
    const QVariant requestNum = ctx.conn.Open(QStringLiteral("SELECT SCOPE_IDENTITY()")).Value(0);
    db::InsertKept(ctx.conn, QStringLiteral("STATION..tbNurseLogBook"),
               {{"RequestNum", requestNum},
                {"IDNum", TextArg(ctx, kIdNum)},
                {"HospNum", TextArg(ctx, kHospNum)},
                {"RevenueID", TextArg(ctx, kRevenueID)},
                {"ItemID", TextArg(ctx, kItemID)},
                {"Quantity", NumberArg(ctx, kQuantity)},
                {"Frequency", ctx.Text(kItemText).trimmed()},
                {"RequestDate", requestDate},
                {"RequestBy", TextArg(ctx, kUser)},
                {"StationID", TextArg(ctx, kStation)}});
    ctx.result.rows = db::Recordset({QStringLiteral("RequestNum")}, {{requestNum.toLongLong()}});
}

// (IdNum, department, item, amount, supervisor, quantity, reference, remarks)
void AppendBillAdjustInfo(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbBillAdjustInfo (IDNum, RevenueID, ItemID, Amount, SupervisorID, "
                                    "Quantity, RefNum, Remarks, TransDate, HostName) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
                     {TextArg(ctx, 0), TextArg(ctx, 1), TextArg(ctx, 2), NumberArg(ctx, 3), TextArg(ctx, 4), NumberArg(ctx, 5),
                      TextArg(ctx, 6), ctx.Text(7).trimmed(), Host()});
}

// (item, specimen, section, user, stat, station, date): one laboratory request of the save, staged.
void SaveStatRequest(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurse_StatRequest (ItemID, SpecimenID, SectionID, UserID, Stat, "
                                    "StationID, RequestDate) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {TextArg(ctx, 0), TextArg(ctx, 1), TextArg(ctx, 2), TextArg(ctx, 3), TextArg(ctx, 4), TextArg(ctx, 5),
                      DateArg(ctx, 6)});
}

// Whether the file's request rows keep the moment and the sender, which tie them to the staging rows.
bool KeepsSending(db::Connection& conn)
{
    return db::KeepsColumn(conn, kCommunication, QStringLiteral("RequestDate")) &&
           db::KeepsColumn(conn, kCommunication, QStringLiteral("RequestBy"));
}

// The laboratory request rows of the visit that the user's staging rows stand for: same exam, same moment
// of sending, same user, still open. A file whose request rows keep neither moment nor sender (the
// documents give them neither) matches by the exam and the open status alone, as the station's callers find
// the row they have just made.
QString StagedLabRequests(db::Connection& conn)
{
    const bool sent = KeepsSending(conn);
    return QStringLiteral("FROM STATION..tbNurse_StatRequest S "
                          "JOIN STATION..tbNurseCommunicationFile C ON C.ItemID = S.ItemID %1"
                          "AND C.RevenueID = 'LB' AND ISNULL(C.RecordStatus, '') = '' "
                          "WHERE C.IDNum = ? AND S.UserID = ? ")
        .arg(sent ? QStringLiteral("AND C.RequestDate = S.RequestDate AND C.RequestBy = S.UserID ") : QString());
}

// (IdNum, user, request number, mode): mode '' the last staged laboratory request's RequestNum; mode 'X'
// the charge slip (ReferenceNum) the laboratory charging gave that request.
void GetRequestNumReferenceNum(db::ProcContext& ctx)
{
    if (TextArg(ctx, 3).isEmpty()) {
        db::Recordset last = ctx.conn.Open(QStringLiteral("SELECT MAX(C.RequestNum) AS RequestNum ") +
                                               StagedLabRequests(ctx.conn),
                                           {TextArg(ctx, 0), TextArg(ctx, 1)});
        if (!last.Eof() && !last.Value(0).isNull())
            ctx.result.rows = db::Recordset({QStringLiteral("RequestNum")}, {{last.Text(0)}});
        return;
    }
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT ReferenceNum FROM STATION..tbNurseCommunicationFile "
                                                   "WHERE RequestNum = ? AND IDNum = ? AND ISNULL(ReferenceNum, '') <> ''"),
                                    {TextArg(ctx, 2), TextArg(ctx, 0)});
}

// The columns of a request (alias C) that its charge reads. A file may lack any of them but the number and
// the item: the charge line then goes without what the request does not keep.
QString ChargedRequestColumns(db::Connection& conn)
{
    QStringList columns = {QStringLiteral("C.RequestNum"), QStringLiteral("C.ItemID")};
    for (const char* column : {"Quantity", "Amount", "Description"})
        columns << db::KeptOr(conn, kCommunication, QLatin1String(column), QStringLiteral("NULL"), QStringLiteral("C")) +
                       QStringLiteral(" AS ") + QLatin1String(column);
    return columns.join(QStringLiteral(", "));
}

// Without the charge slip on the request there is no telling a request charged at an earlier save from one
// just sent: charging on such a file would bill the visit again at every save, so it charges nothing.
bool KeepsChargeSlip(db::Connection& conn)
{
    return db::KeepsColumn(conn, kCommunication, QStringLiteral("ReferenceNum"));
}

// Charges requests to the visit's bill under one new charge slip, marks each with the slip and, for the
// departments other than the laboratory, stages the user's charging rows.
void ChargeRequests(db::ProcContext& ctx, db::Recordset requests, const QString& revenueId, const QString& user)
{
    if (requests.Eof())
        return;
    const QString idNum = TextArg(ctx, 0);
    const QString refNum = QStringLiteral("%1%2").arg(revenueId).arg(NextCounter(ctx.conn, QStringLiteral("REQCHARGE")), 8, 10, QLatin1Char('0'));
    const QString bill = BillTableOf(idNum);
    const QDateTime now = ctx.conn.ServerNow();
    for (; !requests.Eof(); requests.MoveNext()) {
        const QVariant requestNum = requests.Value(QStringLiteral("RequestNum"));
        const double amount = requests.Number(QStringLiteral("Amount"));
        db::InsertKept(ctx.conn, bill,
                       {{"IDNum", idNum},
                        {"RefNum", refNum},
                        {"RevenueID", revenueId},
                        {"ItemID", requests.Text(QStringLiteral("ItemID"))},
                        {"Quantity", requests.Number(QStringLiteral("Quantity"))},
                        {"Amount", amount},
                        {"TransDate", now},
                        {"UserID", user},
                        {"Description", requests.Text(QStringLiteral("Description")).trimmed()}});
        db::UpdateKept(ctx.conn, kCommunication, {{"ReferenceNum", refNum}}, QStringLiteral("RequestNum = ?"), {requestNum});
        if (revenueId != QLatin1String("LB"))
            db::InsertKept(ctx.conn, QStringLiteral("STATION..tbNurse_DepartmentCharging"),
                           {{"IDNum", idNum},
                            {"RevenueID", revenueId},
                            {"ItemID", requests.Text(QStringLiteral("ItemID"))},
                            {"RequestNum", requestNum},
                            {"RefNum", refNum},
                            {"Amount", amount},
                            {"UserID", user},
                            {"ChargeDate", now}});
    }
}

// (IdNum): charges the visit's staged laboratory requests that carry no charge slip yet, each once however
// many staging rows stand for it. The user is the one who staged it (the request's sender where the file
// keeps the sender); a file without moment and sender finds the staged requests by their exam alone.
void LabNurseCharging(db::ProcContext& ctx)
{
    if (!KeepsChargeSlip(ctx.conn))
        return;
    const QString staged = QStringLiteral("FROM STATION..tbNurse_StatRequest S WHERE S.ItemID = C.ItemID%1")
                               .arg(KeepsSending(ctx.conn) ? QStringLiteral(" AND S.RequestDate = C.RequestDate AND S.UserID = C.RequestBy")
                                         : QString());
    db::Recordset requests = ctx.conn.Open(
        QStringLiteral("SELECT %1, (SELECT MAX(S.UserID) %2) AS RequestBy FROM STATION..tbNurseCommunicationFile C "
                       "WHERE C.IDNum = ? AND C.RevenueID = 'LB' AND ISNULL(C.RecordStatus, '') = '' "
                       "AND ISNULL(C.ReferenceNum, '') = '' AND EXISTS (SELECT 1 %2) ORDER BY C.RequestNum")
            .arg(ChargedRequestColumns(ctx.conn), staged),
        {TextArg(ctx, 0)});
    const QString user = requests.Eof() ? QString() : requests.Text(QStringLiteral("RequestBy"));
    ChargeRequests(ctx, requests, QStringLiteral("LB"), user);
}

// (IdNum, user): the department's open requests of the visit that the user sent and nobody charged yet; on
// a file that keeps no sender, those of every sender, as the chart finds the requests it has just sent.
void SaveDepartmentCharging(db::ProcContext& ctx, const QString& revenueId)
{
    if (!KeepsChargeSlip(ctx.conn))
        return;
    const bool bySender = db::KeepsColumn(ctx.conn, kCommunication, QStringLiteral("RequestBy"));
    db::Params params = {TextArg(ctx, 0), revenueId};
    if (bySender)
        params << TextArg(ctx, 1);
    db::Recordset open = ctx.conn.Open(
        QStringLiteral("SELECT %1 FROM STATION..tbNurseCommunicationFile C WHERE C.IDNum = ? AND C.RevenueID = ? %2"
                       "AND ISNULL(C.RecordStatus, '') = '' AND ISNULL(C.ReferenceNum, '') = '' ORDER BY C.RequestNum")
            .arg(ChargedRequestColumns(ctx.conn), bySender ? QStringLiteral("AND C.RequestBy = ? ") : QString()),
        params);
    ChargeRequests(ctx, open, revenueId, TextArg(ctx, 1));
}

// (IdNum, user, reference): the staged laboratory requests of the user's last save, for its request form;
// a reference narrows them to those charged under it (or not charged at all).
void GetLabStatRequestRequestNumber(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT S.Stat, S.SectionID, S.ItemID AS ExamID, S.SpecimenID, C.RequestNum ") +
            StagedLabRequests(ctx.conn) +
            QStringLiteral("AND (ISNULL(C.ReferenceNum, '') = '' OR ? = '' OR C.ReferenceNum = ?) ORDER BY C.RequestNum"),
        {TextArg(ctx, 0), TextArg(ctx, 1), TextArg(ctx, 2), TextArg(ctx, 2)});
}

// (user): empties the user's request-form lines at this workstation.
void CleanUpLabRequestForm(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("DELETE FROM LABORATORY..tbLabRequestForm WHERE OwnerID = ? AND HostName = ?"),
                     {TextArg(ctx, 0), Host()});
}

// ("NS", exam, specimen, owner, section, nurse, priority, account, request, doctor, date, owner)
void SaveRequestForm(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("INSERT INTO LABORATORY..tbLabRequestForm (Source, ExamID, SpecimenID, OwnerID, SectionID, "
                                    "NurseID, Priority, AccountNum, RequestNum, DoctorCode, RequestDate, HostName) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {TextArg(ctx, 0), TextArg(ctx, 1), TextArg(ctx, 2), TextArg(ctx, 3), TextArg(ctx, 4), TextArg(ctx, 5),
                      TextArg(ctx, 6), TextArg(ctx, 7), TextArg(ctx, 8), TextArg(ctx, 9), DateArg(ctx, 10), Host()});
}

// (request number, user, reason): takes back a request no department has taken yet. A request charged
// when it was sent has that charge reversed under the same slip: the exam will never be done, so the
// visit's bill must not keep it.
void RevokeNurseRequest(db::ProcContext& ctx)
{
    db::Recordset open = ctx.conn.Open(
        QStringLiteral("SELECT %1, C.IDNum, C.RevenueID, %2 AS ReferenceNum FROM STATION..tbNurseCommunicationFile C "
                       "WHERE C.RequestNum = ? AND ISNULL(C.RecordStatus, '') = ''")
            .arg(ChargedRequestColumns(ctx.conn), db::KeptOr(ctx.conn, kCommunication, QStringLiteral("ReferenceNum"),
                                                             QStringLiteral("NULL"), QStringLiteral("C"))),
        {TextArg(ctx, 0)});
    if (open.Eof())
        return;
    db::UpdateKept(ctx.conn, kCommunication,
                   {{"RecordStatus", QStringLiteral("R")},
                    {"RevokeBy", TextArg(ctx, 1)},
                    {"RevokeDate", ctx.conn.ServerNow()},
                    {"RevokeReason", ctx.Text(2).trimmed()}},
                   QStringLiteral("RequestNum = ? AND ISNULL(RecordStatus, '') = ''"), {TextArg(ctx, 0)});
    const QString refNum = open.Text(QStringLiteral("ReferenceNum")).trimmed();
    if (refNum.isEmpty())
        return;
    const QString idNum = open.Text(QStringLiteral("IDNum")).trimmed();
    const QString bill = BillTableOf(idNum);
    // The charge is found by the visit, the slip, the department and the item: a bill without them has no
    // line of its own to reverse.
    if (db::KeptOf(ctx.conn, bill, {QStringLiteral("IDNum"), QStringLiteral("RevenueID"), QStringLiteral("ItemID")}).size() < 3)
        return;
    // What is still charged of the line (a department may have adjusted it): only that is reversed.
    db::Recordset charged = ctx.conn.Open(
        QStringLiteral("SELECT COUNT(*) AS Lines, SUM(%2) AS Quantity, SUM(%3) AS Amount "
                       "FROM %1 WHERE IDNum = ? AND RefNum = ? AND RevenueID = ? AND ItemID = ?")
            .arg(bill, db::KeptOr(ctx.conn, bill, QStringLiteral("Quantity"), QStringLiteral("0")),
                 db::KeptOr(ctx.conn, bill, QStringLiteral("Amount"), QStringLiteral("0"))),
        {idNum, refNum, open.Text(QStringLiteral("RevenueID")), open.Text(QStringLiteral("ItemID"))});
    if (charged.Number(QStringLiteral("Lines")) <= 0 || charged.Number(QStringLiteral("Quantity")) <= 0)
        return;
    db::InsertKept(ctx.conn, bill,
                   {{"IDNum", idNum},
                    {"RefNum", refNum},
                    {"RevenueID", open.Text(QStringLiteral("RevenueID"))},
                    {"ItemID", open.Text(QStringLiteral("ItemID"))},
                    {"Quantity", -charged.Number(QStringLiteral("Quantity"))},
                    {"Amount", -charged.Number(QStringLiteral("Amount"))},
                    {"TransDate", ctx.conn.ServerNow()},
                    {"UserID", TextArg(ctx, 1)},
                    {"Description", open.Text(QStringLiteral("Description")).trimmed()}});
}

const char* const kLabRequestColumns =
    "SELECT C.ItemID AS Code, C.Description, C.RequestDate AS Requestdate, C.RequestBy AS RequestedBy, "
    "ISNULL(L.SectionName, C.SectionID) AS Section, C.Stat AS Type, C.SpecimenID AS Specimen, C.RequestNum, "
    "C.PRINTGROUP AS PrintGroup, C.ReferenceNum AS ChargeSlip, C.Remarks, C.TransplantCode AS TRANSPLANT, "
    "C.DialysisCode AS DIALYSIS, C.SectionID, C.SpecimenID, C.ProcessBy, C.DoctorName, "
    "ISNULL(V.AccountNum, P.AccountNum) AS AccountNum "
    "FROM STATION..tbNurseCommunicationFile C LEFT JOIN LABORATORY..tbLabSection L ON L.SectionID = C.SectionID "
    "LEFT JOIN PATIENT_DATA..tbOutPatient V ON V.IDNum = C.IDNum LEFT JOIN PATIENT_DATA..tbPatient P ON P.IDNum = C.IDNum "
    "WHERE C.IDNum = ? AND C.StationID = ? AND C.RevenueID = 'LB' AND ISNULL(C.RecordStatus, '') <> 'R' ";

// (IdNum, station, print group, mode): mode "0" every laboratory request of the stay, "1" one print group.
void GetLaboratoryRequests(db::ProcContext& ctx)
{
    const bool one = TextArg(ctx, 3) == QLatin1String("1");
    ctx.result.rows = ctx.conn.Open(QLatin1String(kLabRequestColumns) +
                                        (one ? QStringLiteral("AND C.PRINTGROUP = ? ORDER BY C.RequestNum")
                                             : QStringLiteral("ORDER BY C.RequestNum")),
                                    one ? db::Params{TextArg(ctx, 0), TextArg(ctx, 1), TextArg(ctx, 2)}
                                        : db::Params{TextArg(ctx, 0), TextArg(ctx, 1)});
}

// (IdNum, station, charge slip, mode): the visit's laboratory exams charged at request time; mode "1" those
// of one charge slip.
void GetLaboratoryExamPosted(db::ProcContext& ctx)
{
    const bool one = TextArg(ctx, 3) == QLatin1String("1");
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT C.ItemID AS Code, C.Description, C.ReferenceNum AS [CHARGE SLIP], C.RequestDate AS [CHARGE DATE], "
                       "C.SectionID AS Section, C.Stat AS Type, C.SpecimenID AS Specimen, "
                       "C.DialysisCode AS DIALYSIS, C.TransplantCode AS TRANSPLANT, C.RequestNum, C.RequestBy AS NURSE, "
                       "C.ProcessBy AS CNURSE FROM STATION..tbNurseCommunicationFile C "
                       "WHERE C.IDNum = ? AND C.StationID = ? AND C.RevenueID = 'LB' AND ISNULL(C.RecordStatus, '') <> 'R' "
                       "AND ISNULL(C.ReferenceNum, '') <> '' ") +
            (one ? QStringLiteral("AND C.ReferenceNum = ? ORDER BY C.RequestNum") : QStringLiteral("ORDER BY C.RequestNum")),
        one ? db::Params{TextArg(ctx, 0), TextArg(ctx, 1), TextArg(ctx, 2)} : db::Params{TextArg(ctx, 0), TextArg(ctx, 1)});
}

// (department, IdNum, mode, transaction): mode 1 the visit's request transactions of the department (one
// save each: its moment and its nurse), the key last; mode 0 the items of the transaction keyed.
void GetRequestByRevenueID(db::ProcContext& ctx)
{
    const QString revenueId = TextArg(ctx, 0);
    const QString idNum = TextArg(ctx, 1);
    if (IntArg(ctx, 2) == 1) {
        ctx.result.rows = ctx.conn.Open(
            QStringLiteral("SELECT C.RequestDate AS [Date/Time Requested], C.RequestBy AS [Requesting Nurse], "
                           "COUNT(*) AS [No. of Items], CONVERT(VARCHAR(20), MIN(C.RequestNum)) AS TransactionKey "
                           "FROM STATION..tbNurseCommunicationFile C "
                           "WHERE C.IDNum = ? AND C.RevenueID = ? AND ISNULL(C.RecordStatus, '') <> 'R' "
                           "GROUP BY C.RequestDate, C.RequestBy ORDER BY C.RequestDate DESC"),
            {idNum, revenueId});
        return;
    }
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT C.ItemID AS Code, C.Description, ISNULL(C.Frequency, C.ItemText) AS Frequency, "
                       "C.Quantity, C.Remarks FROM STATION..tbNurseCommunicationFile C "
                       "JOIN STATION..tbNurseCommunicationFile K ON K.RequestNum = ? AND K.IDNum = C.IDNum "
                       "AND K.RevenueID = C.RevenueID AND K.RequestDate = C.RequestDate AND K.RequestBy = C.RequestBy "
                       "WHERE C.IDNum = ? AND C.RevenueID = ? AND ISNULL(C.RecordStatus, '') <> 'R' ORDER BY C.RequestNum"),
        {TextArg(ctx, 3), idNum, revenueId});
}

}  // namespace

void AddNurseRequestProcedures(db::ProcedureRegistry& registry)
{
    registry.Add(QStringLiteral("STATION..Nurse_AppendNurseLogBook"),
                 Params({"@HospNum", "@IdNum", "@PatientType", "@ItemID", "@Amount", "@Quantity", "@ItemText",
                         "@SectionID", "@RequestDate", "@RevenueID", "@DoctorCode", "@Blank", "@UserID", "@Remarks",
                         "@Description", "@StationID", "@Stat", "@Flag", "@SpecimenID", "@TransplantCode",
                         "@DialysisCode", "@AMPickUp", "@RequestingDoctor", "@PortableMachine", "@Reason",
                         "@DepartmentInfo", "@Extra", "@Extra1", "@Extra2", "@Extra3", "@Extra4", "@IncludePrevious",
                         "@ScheduledDate"}),
                 // The request saves of the chart and of the ward's medicines roll back whole.
                 db::CallersRollBackWhole{AppendNurseLogBook});
    registry.AddOneStatement(QStringLiteral("STATION..sp_Nurse_Append_tbBillAdjustInfo"),
                             Params({"@IdNum", "@RevenueID", "@ItemID", "@Amount", "@SupervisorID", "@Quantity", "@RefNum", "@Remarks"}),
                             AppendBillAdjustInfo);
    registry.AddOneStatement(QStringLiteral("STATION..sp_Nurse_SaveStatRequest"),
                             Params({"@ItemID", "@SpecimenID", "@SectionID", "@UserID", "@Stat", "@StationID", "@RequestDate"}),
                             SaveStatRequest);
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_Get_RequestNum_ReferenceNum"),
                       Params({"@IdNum", "@UserID", "@RequestNum", "@Mode"}), GetRequestNumReferenceNum);
    // The departments' charging at request time, like the request itself, is run by the chart's request
    // save alone, which rolls back whole.
    registry.Add(QStringLiteral("LABORATORY..Lab_NurseCharging2"), Params({"@IdNum"}), db::CallersRollBackWhole{LabNurseCharging});
    const char* const departments[][2] = {{"STATION..sp_Nurse_Save_XRCharging", "XR"},
                                          {"STATION..sp_Nurse_Save_USCharging", "US"},
                                          {"STATION..sp_Nurse_Save_CTCharging", "CT"},
                                          {"STATION..sp_Nurse_Save_HSCharging", "HS"}};
    for (const auto& department : departments) {
        const QString revenueId = QLatin1String(department[1]);
        registry.Add(QLatin1String(department[0]), Params({"@IdNum", "@UserID"}),
                     db::CallersRollBackWhole{[revenueId](db::ProcContext& ctx) { SaveDepartmentCharging(ctx, revenueId); }});
    }
    registry.AddReader(QStringLiteral("STATION..sp_Nurse__GetLabStatRequest_RequestNumber"),
                       Params({"@IdNum", "@UserID", "@ReferenceNum"}), GetLabStatRequestRequestNumber);
    registry.AddOneStatement(QStringLiteral("LABORATORY..Lab_CleanUp_tbLabRequestForm"), Params({"@UserID"}), CleanUpLabRequestForm);
    registry.AddOneStatement(QStringLiteral("LABORATORY..Lab_SaveRequestForm"),
                             Params({"@Source", "@ExamID", "@SpecimenID", "@OwnerID", "@SectionID", "@NurseID", "@Priority",
                                     "@AccountNum", "@RequestNum", "@DoctorCode", "@RequestDate", "@OwnerID2"}),
                             SaveRequestForm);
    registry.Add(QStringLiteral("STATION..sp_Nurse_Revoke_Request"), Params({"@RequestNum", "@UserID", "@Reason"}), RevokeNurseRequest);
    registry.AddReader(QStringLiteral("STATION..Get_LaboratoryRequests"),
                       Params({"@IdNum", "@StationID", "@PrintGroup", "@Mode"}), GetLaboratoryRequests);
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_Get_LaboratoryExamPosted"),
                       Params({"@IdNum", "@StationID", "@Reference", "@Mode"}), GetLaboratoryExamPosted);
    registry.AddReader(QStringLiteral("STATION..GetRequestByRevenueID"),
                       Params({"@RevenueID", "@IdNum", "@Mode", "@TransactionKey"}), GetRequestByRevenueID);
}

}  // namespace server
