// The station's procedures that send requests to the departments and take them back: the request row and
// its logbook entry, the staging rows of one save, the departments' charging at request time, the
// laboratory request-form lines, billing adjustments, revocation, and the listings the reprints read.
#include "platform/db/DbError.h"
#include "platform/db/ProcedureMarks.h"
#include "platform/db/ServerClock.h"
#include "platform/server/NumberArg.h"
#include "platform/server/Procedures.h"
#include "platform/db/KeptColumns.h"

namespace server {

namespace {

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
    const QString communication = QStringLiteral("STATION..tbNurseCommunicationFile");
    db::InsertKept(ctx.conn, communication,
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

// The laboratory request rows of the visit that the user's staging rows stand for: same exam, same moment
// of sending, same user, still open. A file whose request rows keep neither moment nor sender (the
// documents give them neither) matches by the exam and the open status alone, as the station's callers find
// the row they have just made.
QString StagedLabRequests(db::Connection& conn)
{
    const QString communication = QStringLiteral("STATION..tbNurseCommunicationFile");
    const bool sent = db::KeepsColumn(conn, communication, QStringLiteral("RequestDate")) &&
                      db::KeepsColumn(conn, communication, QStringLiteral("RequestBy"));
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

// Charges requests to the visit's bill under one new charge slip, marks each with the slip and, for the
// departments other than the laboratory, stages the user's charging rows.
void ChargeRequests(db::ProcContext& ctx, db::Recordset requests, const QString& revenueId, const QString& user)
{
    if (requests.Eof())
        return;
    const QString idNum = TextArg(ctx, 0);
    const QString refNum = QStringLiteral("%1%2").arg(revenueId).arg(NextCounter(ctx.conn, QStringLiteral("REQCHARGE")), 8, 10, QLatin1Char('0'));
    const bool visit = idNum.endsWith(QLatin1Char('B'), Qt::CaseInsensitive);
    const QString bill = visit ? QStringLiteral("BILLING..tbBillOPDailyOut") : QStringLiteral("BILLING..tbBillDailyBill");
    for (; !requests.Eof(); requests.MoveNext()) {
        const QVariant requestNum = requests.Value(QStringLiteral("RequestNum"));
        const double quantity = requests.Number(QStringLiteral("Quantity"));
        const double amount = requests.Number(QStringLiteral("Amount"));
        ctx.conn.Execute(QStringLiteral("INSERT INTO %1 (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, "
                                        "Description) VALUES (?, ?, ?, ?, ?, ?, GETDATE(), ?, ?)").arg(bill),
                         {idNum, refNum, revenueId, requests.Text(QStringLiteral("ItemID")), quantity, amount, user,
                          requests.Text(QStringLiteral("Description")).trimmed()});
        ctx.conn.Execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET ReferenceNum = ? WHERE RequestNum = ?"),
                         {refNum, requestNum});
        if (revenueId != QLatin1String("LB"))
            ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurse_DepartmentCharging (IDNum, RevenueID, ItemID, "
                                            "RequestNum, RefNum, Amount, UserID, ChargeDate) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, GETDATE())"),
                             {idNum, revenueId, requests.Text(QStringLiteral("ItemID")), requestNum, refNum, amount, user});
    }
}

// (IdNum): charges the visit's staged laboratory requests that carry no charge slip yet.
void LabNurseCharging(db::ProcContext& ctx)
{
    db::Recordset staged = ctx.conn.Open(
        QStringLiteral("SELECT C.RequestNum, C.ItemID, C.Quantity, C.Amount, C.RequestBy, C.Description "
                       "FROM STATION..tbNurse_StatRequest S "
                       "JOIN STATION..tbNurseCommunicationFile C ON C.ItemID = S.ItemID AND C.RequestDate = S.RequestDate "
                       "AND C.RequestBy = S.UserID AND C.RevenueID = 'LB' AND ISNULL(C.RecordStatus, '') = '' "
                       "WHERE C.IDNum = ? AND ISNULL(C.ReferenceNum, '') = '' ORDER BY C.RequestNum"),
        {TextArg(ctx, 0)});
    const QString user = staged.Eof() ? QString() : staged.Text(QStringLiteral("RequestBy"));
    ChargeRequests(ctx, staged, QStringLiteral("LB"), user);
}

// (IdNum, user): the department's open requests of the visit that the user sent and nobody charged yet.
void SaveDepartmentCharging(db::ProcContext& ctx, const QString& revenueId)
{
    db::Recordset open = ctx.conn.Open(
        QStringLiteral("SELECT RequestNum, ItemID, Quantity, Amount, Description FROM STATION..tbNurseCommunicationFile "
                       "WHERE IDNum = ? AND RevenueID = ? AND RequestBy = ? AND ISNULL(RecordStatus, '') = '' "
                       "AND ISNULL(ReferenceNum, '') = '' ORDER BY RequestNum"),
        {TextArg(ctx, 0), revenueId, TextArg(ctx, 1)});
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
    db::Recordset open = ctx.conn.Open(QStringLiteral("SELECT IDNum, RevenueID, ItemID, Quantity, Amount, ReferenceNum, Description "
                                                      "FROM STATION..tbNurseCommunicationFile "
                                                      "WHERE RequestNum = ? AND ISNULL(RecordStatus, '') = ''"),
                                       {TextArg(ctx, 0)});
    if (open.Eof())
        return;
    ctx.conn.Execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'R', RevokeBy = ?, "
                                    "RevokeDate = GETDATE(), RevokeReason = ? "
                                    "WHERE RequestNum = ? AND ISNULL(RecordStatus, '') = ''"),
                     {TextArg(ctx, 1), ctx.Text(2).trimmed(), TextArg(ctx, 0)});
    const QString refNum = open.Text(QStringLiteral("ReferenceNum")).trimmed();
    if (refNum.isEmpty())
        return;
    const QString idNum = open.Text(QStringLiteral("IDNum")).trimmed();
    const QString bill = idNum.endsWith(QLatin1Char('B'), Qt::CaseInsensitive) ? QStringLiteral("BILLING..tbBillOPDailyOut")
                                                                                : QStringLiteral("BILLING..tbBillDailyBill");
    // What is still charged of the line (a department may have adjusted it): only that is reversed.
    db::Recordset charged = ctx.conn.Open(QStringLiteral("SELECT COUNT(*) AS Lines, SUM(Quantity) AS Quantity, SUM(Amount) AS Amount "
                                                         "FROM %1 WHERE IDNum = ? AND RefNum = ? AND RevenueID = ? AND ItemID = ?")
                                              .arg(bill),
                                          {idNum, refNum, open.Text(QStringLiteral("RevenueID")), open.Text(QStringLiteral("ItemID"))});
    if (charged.Number(QStringLiteral("Lines")) <= 0 || charged.Number(QStringLiteral("Quantity")) <= 0)
        return;
    ctx.conn.Execute(QStringLiteral("INSERT INTO %1 (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, "
                                    "Description) VALUES (?, ?, ?, ?, ?, ?, GETDATE(), ?, ?)")
                         .arg(bill),
                     {idNum, refNum, open.Text(QStringLiteral("RevenueID")), open.Text(QStringLiteral("ItemID")),
                      -charged.Number(QStringLiteral("Quantity")), -charged.Number(QStringLiteral("Amount")), TextArg(ctx, 1),
                      open.Text(QStringLiteral("Description")).trimmed()});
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
