#include "platform/server/procedures/operating_room.h"

#include "platform/db/DbError.h"
#include "platform/db/KeptColumns.h"
#include "platform/server/Procedures.h"

namespace server {

// Patient, procedure, surgeon, anesthesiologist, the schedule (the day and the special start for one), visit,
// procedure code, status ("Pending", "Confirmed" or "Revoked"), the request's number and the station.
QString ListORScheduleRequestsStatement()
{
    return QStringLiteral(
        "SELECT ISNULL(M.LastName + ', ' + M.FirstName + ' ' + ISNULL(M.MiddleName, ''), '') AS [Patient name], "
        "ISNULL(R.ProcedureName, '') AS [Procedure], ISNULL(S.LastName + ', ' + S.FirstName, '') AS [Surgeon], "
        "ISNULL(A.LastName + ', ' + A.FirstName, '') AS [Anesthesiologist], "
        "CASE WHEN ISNULL(R.SpecialTime, '') <> '' THEN LEFT(R.ScheduleDate, 10) + ' ' + R.SpecialTime ELSE ISNULL(R.ScheduleDate, '') END "
        "AS [Schedule Date/Time], R.IDNum AS [Adm. #], ISNULL(R.ProcedureID, '') AS [Code], ISNULL(R.Status, 'Pending') AS [Status], "
        "R.RequestID AS [Request #], R.StationID AS [Station] "
        "FROM SCHEDULE..tbORScheduleRequest R "
        "LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = R.HospNum "
        "LEFT JOIN BUILD_FILE..tbCoDoctor S ON S.DoctorID = R.SurgeonID "
        "LEFT JOIN BUILD_FILE..tbCoDoctor A ON A.DoctorID = R.AnesthesiologistID "
        "WHERE R.StationID = ? ORDER BY R.RequestID DESC");
}

namespace {

// The columns of STATION..tbORMasterFile that the record's save takes, in the order of its 47 arguments;
// the 31st is the operating number itself.
const char* const kSavedColumns[] = {
    "HospNum", "IDNUM", "TransDate", "USERID", "SurgeonID1", "SurgeonID2", "SurgeonID3", "SnurseID1", "SnurseID2", "CnurseID1",
    "CnurseID2", "AnestheID", "Anesthesia", "OperationDate", "OperationTime1", "OperationTime2", "ProcedureID", "Category", "SC",
    "prod", "psod", "procnd", "psoc", "meds", "drains", "PF", "ot", "PatientType", "StationID", "REFNUM", nullptr, "OperationTime",
    "AnesthesiaTime", "AROD", "Remarks", "PHICCODE", "PatientIn", "PatientOut", "ORNumber", "Opfindings", "Anesth1", "Anesth2",
    "Nurse3", "CNOthers", "SNOthers", "Unit", "OtherSurgeons"};
constexpr int kOperatingNum = 30;

QStringList SaveParams()
{
    QStringList params;
    for (const char* column : kSavedColumns)
        params << QLatin1Char('@') + (column ? QLatin1String(column) : QLatin1String("OperatingNum"));
    return params;
}

// (the 47 values): operating number 0 adds a record under a new number; any other number rewrites the
// values of that record, leaving the columns written after the call as they are. Returns nothing. Beyond
// the record's visit, user and codes, its columns are the program's own: written where the hospital's file
// has them.
void SaveORDiagnosis(db::ProcContext& ctx)
{
    const QString record = QStringLiteral("STATION..tbORMasterFile");
    db::ColumnValues values;
    for (int i = 0; i < int(std::size(kSavedColumns)); ++i)
        if (i != kOperatingNum)
            values.append({QLatin1String(kSavedColumns[i]), ctx.Text(i)});
    const int operatingNum = IntArg(ctx, kOperatingNum);
    if (operatingNum == 0)
        db::InsertKept(ctx.conn, record, values);
    else
        db::UpdateKept(ctx.conn, record, values, QStringLiteral("OperatingNum = ?"), {operatingNum});
}

// A doctor's and an employee's name as the operation chart shows them beside their codes; NULL for a code
// nobody holds.
QString SurgeryDoctorName(const char* alias)
{
    return QStringLiteral("LTRIM(RTRIM(%1.LastName)) + ', ' + LTRIM(RTRIM(%1.FirstName))").arg(QLatin1String(alias));
}
QString StaffName(const char* alias)
{
    return QStringLiteral("CASE WHEN %1.EmployeeID IS NULL THEN NULL ELSE ISNULL(%1.LastName, '') + ', ' + ISNULL(%1.FirstName, '') + ' ' + "
                          "ISNULL(%1.MiddleName, '') END")
        .arg(QLatin1String(alias));
}
QString SurgeryDoctorJoin(const char* alias, const char* column)
{
    return QStringLiteral(" LEFT JOIN BUILD_FILE..tbCoDoctor %1 ON %1.DoctorID = M.%2").arg(QLatin1String(alias), QLatin1String(column));
}
QString StaffJoin(const char* alias, const char* column)
{
    return QStringLiteral(" LEFT JOIN PASSWORD..tbPasswordMain %1 ON %1.EmployeeID = M.%2").arg(QLatin1String(alias), QLatin1String(column));
}

// The visits and admissions of a person: what the index lists belongs to one of them.
const QString kStaysOfPerson = QStringLiteral("(SELECT IDNum FROM PATIENT_DATA..tbOutPatient WHERE HospNum = ? "
                                              "UNION SELECT IDNum FROM PATIENT_DATA..tbPatient WHERE HospNum = ?)");

// (HospNum): the person's operating-room procedures posted to any visit or admission and not revoked in
// full, newest first: visit, date posted, charge slip, procedure code and name, the surgeon of the saved
// record or "NO RECORD YET", the saved record's OperatingNum (0 without one), and the department.
void PatientPostedProcedures(db::ProcContext& ctx)
{
    const QString hospNum = TextArg(ctx, 0);
    const QString posted = QStringLiteral(
        "SELECT IDNum, RefNum, ItemID, MIN(TransDate) AS TransDate FROM ("
        " SELECT IDNum, RefNum, ItemID, Quantity, TransDate FROM BILLING..tbBillOPDailyOut WHERE RevenueID = 'OR' AND IDNum IN %1"
        " UNION ALL"
        " SELECT IDNum, RefNum, ItemID, Quantity, TransDate FROM BILLING..tbBillDailyBill WHERE RevenueID = 'OR' AND IDNum IN %1"
        ") AS Lines GROUP BY IDNum, RefNum, ItemID HAVING SUM(Quantity) > 0").arg(kStaysOfPerson);
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT P.IDNum AS [Adm. #], P.TransDate AS [Date Posted], P.RefNum AS [Ref. #], P.ItemID AS [Code], "
                       "ISNULL(R.OtherRevenue, '') AS [Procedure], "
                       "CASE WHEN M.OperatingNum IS NULL THEN 'NO RECORD YET' ELSE ISNULL(%2, '') END AS [Surgeon], "
                       "ISNULL(M.OperatingNum, 0) AS OperatingNum, 'OR' AS RevenueID "
                       "FROM (%1) AS P "
                       "LEFT JOIN BUILD_FILE..tbCoOtherRevenue R ON R.OtherSectionID = 'OR' AND R.OtherRevenueID = P.ItemID "
                       "LEFT JOIN STATION..tbORMasterFile M ON M.OperatingNum = (SELECT MAX(X.OperatingNum) FROM STATION..tbORMasterFile X "
                       " WHERE X.IDNUM = P.IDNum AND X.REFNUM = P.RefNum AND X.ProcedureID = P.ItemID)"
                       "%3 ORDER BY P.TransDate DESC, P.RefNum DESC")
            .arg(posted, SurgeryDoctorName("S"), SurgeryDoctorJoin("S", "SurgeonID1")),
        {hospNum, hospNum, hospNum, hospNum});
}

// (HospNum): the person's saved operation records, newest first, in the eight columns of the posted list.
void ClinicalOperations(db::ProcContext& ctx)
{
    const QString hospNum = TextArg(ctx, 0);
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT M.IDNUM AS [Adm. #], M.TransDate AS [Date Saved], ISNULL(M.REFNUM, '') AS [Ref. #], "
                       "ISNULL(M.ProcedureID, '') AS [Code], ISNULL(R.OtherRevenue, '') AS [Procedure], ISNULL(%2, '') AS [Surgeon], "
                       "M.OperatingNum, ISNULL(M.StationID, '') AS StationID "
                       "FROM STATION..tbORMasterFile M "
                       "LEFT JOIN BUILD_FILE..tbCoOtherRevenue R ON R.OtherSectionID = 'OR' AND R.OtherRevenueID = M.ProcedureID"
                       "%3 WHERE M.IDNUM IN %1 ORDER BY M.OperatingNum DESC")
            .arg(kStaysOfPerson, SurgeryDoctorName("S"), SurgeryDoctorJoin("S", "SurgeonID1")),
        {hospNum, hospNum});
}

// (HospNum, IdNum, OperatingNum): the saved operation of that visit, its stored columns with the names of
// its surgeons, nurses, anesthesiologists and AROD doctor as the chart shows them, the procedure's name
// (Procedures) and the RVS units (Unit: as saved, else the scale's for its RVS code). No row for another
// visit's record or a number never saved.
void GetORDiagnosis(db::ProcContext& ctx)
{
    static const QString statement = [] {
        QStringList columns;
        for (const char* column :
             {"SurgeonID1", "SurgeonID2", "SurgeonID3", "SnurseID1", "SnurseID2", "CnurseID1", "CnurseID2", "AnestheID", "Anesthesia",
              "OperationTime1", "OperationTime2", "AnesthesiaTime", "OperationDate", "PatientIn", "PatientOut", "OperationDateEnd",
              "AnesthesiaDate", "CuttingDate", "ClosingDate", "Anesth1", "Anesth2", "Nurse3", "AROD", "Remarks", "CNOthers", "SNOthers",
              "ORNumber", "Prophylaxis", "OtherSurgeons", "prod", "psod", "procnd", "psoc", "meds", "drains", "PF", "ot", "Opfindings",
              "SpecificDesc", "Category", "SC", "Instrument", "Sutures", "AnesthesiaEndTime", "AnesDoneDate", "OperationProposed",
              "FoodIntake", "ManualORNo", "TotalFluids", "BloodLoss", "BloodProducts", "PreOPBP", "PreOPTemp", "PreOPPR", "PreOPRR",
              "PostOPRR", "PostOPPR", "PostOPO2Sat", "PostOPBP", "PostOPStatus", "PostOPTO", "SystemReview", "Premedication",
              "Inductions", "Maintenance", "OperatingNum", "ProcedureID", "REFNUM"})
            columns << QStringLiteral("M.") + QLatin1String(column) + QStringLiteral(" AS ") + QLatin1String(column);
        columns << QStringLiteral("M.PHICCODE AS PHICCode");
        const std::pair<const char*, const char*> doctors[] = {{"Surgeon1", "SurgeonID1"}, {"Surgeon2", "SurgeonID2"},
                                                               {"Surgeon3", "SurgeonID3"}, {"Anesthesiologist", "AnestheID"},
                                                               {"Anesth1Name", "Anesth1"}, {"Anesth2Name", "Anesth2"}};
        const std::pair<const char*, const char*> staff[] = {{"SNurse1", "SnurseID1"}, {"SNurse2", "SnurseID2"}, {"CNurse1", "CnurseID1"},
                                                             {"CNurse2", "CnurseID2"}, {"Nurse3Name", "Nurse3"}};
        QString joins;
        for (const auto& [name, column] : doctors) {
            columns << SurgeryDoctorName(name) + QStringLiteral(" AS ") + QLatin1String(name);
            joins += SurgeryDoctorJoin(name, column);
        }
        for (const auto& [name, column] : staff) {
            columns << StaffName(name) + QStringLiteral(" AS ") + QLatin1String(name);
            joins += StaffJoin(name, column);
        }
        // The AROD doctor's label keeps the blank its look-up puts before the name.
        columns << QStringLiteral("' ' + ") + SurgeryDoctorName("ARODoc") + QStringLiteral(" AS ARODoctor");
        joins += SurgeryDoctorJoin("ARODoc", "AROD");
        columns << QStringLiteral("ISNULL(R.OtherRevenue, '') AS Procedures");
        columns << QStringLiteral("ISNULL(NULLIF(M.Unit, ''), V.Unit) AS Unit");
        joins += QStringLiteral(" LEFT JOIN BUILD_FILE..tbCoOtherRevenue R ON R.OtherSectionID = 'OR' AND R.OtherRevenueID = M.ProcedureID"
                                " LEFT JOIN medicare..tbmedrvs V ON V.node_key = M.PHICCODE");
        return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM STATION..tbORMasterFile M") + joins +
               QStringLiteral(" WHERE M.IDNUM = ? AND M.OperatingNum = ?");
    }();
    ctx.result.rows = ctx.conn.Open(statement, {TextArg(ctx, 1), IntArg(ctx, 2)});
}

// (station): the station's OR schedule requests, newest first (ListORScheduleRequestsStatement).
void ListORScheduleRequests(db::ProcContext& ctx)
{
    static const QString statement = ListORScheduleRequestsStatement();
    ctx.result.rows = ctx.conn.Open(statement, {TextArg(ctx, 0)});
}

// (visit, procedure code, user, request number): a request still waiting becomes "Revoked", by that user
// now; a confirmed or revoked one stays as it is.
void RevokeORScheduleRequest(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("UPDATE SCHEDULE..tbORScheduleRequest SET Status = 'Revoked', StatusUserID = ?, StatusDate = GETDATE() "
                                    "WHERE RequestID = ? AND IDNum = ? AND ISNULL(ProcedureID, '') = ? AND Status IS NULL"),
                     {TextArg(ctx, 2), IntArg(ctx, 3), TextArg(ctx, 0), TextArg(ctx, 1)});
}

// (): the rooms open for booking, in the operating room's order.
void ListORRooms(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT RoomName AS [Room Name] FROM SCHEDULE..tbORRoom "
                                                   "WHERE ISNULL(STATUS, 'Y') = 'Y' ORDER BY SORTORDER"));
}

// (day): the bookings that start on that day, by room and start; the category's name or Null.
void GetORSchedule(db::ProcContext& ctx)
{
    const QVariant day = DateArg(ctx, 0);
    if (day.isNull())
        throw db::DbError(QStringLiteral("Conversion failed when converting date and/or time from character string."));
    const QDate first = day.toDateTime().date();
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT S.RoomName, S.StartTime, S.Length, S.Description, C.CategoryName "
                                                   "FROM SCHEDULE..tbORSchedule S "
                                                   "LEFT JOIN SCHEDULE..tbORCategory C ON C.CategoryID = S.CategoryID "
                                                   "WHERE S.StartTime >= ? AND S.StartTime < ? ORDER BY S.RoomName, S.StartTime"),
                                    {QDateTime(first, QTime(0, 0)), QDateTime(first.addDays(1), QTime(0, 0))});
}

}  // namespace

void AddOperatingRoomProcedures(db::ProcedureRegistry& registry)
{
    registry.AddOneStatement(QStringLiteral("STATION..sp_Save_ORDiagnosis"), SaveParams(), SaveORDiagnosis);
    registry.AddReader(QStringLiteral("Station..sp_Get_Patient_PostedProcedure"), {QStringLiteral("@HospNum")}, PatientPostedProcedures);
    registry.AddReader(QStringLiteral("Station..Get_ClinicalOperations"), {QStringLiteral("@HospNum")}, ClinicalOperations);
    registry.AddReader(QStringLiteral("STATION..sp_Get_ORDiagnosis"),
                       {QStringLiteral("@HospNum"), QStringLiteral("@IdNum"), QStringLiteral("@OperatingNum")}, GetORDiagnosis);
    registry.AddReader(QStringLiteral("SCHEDULE..sp_ListORSchedule_Request"), {QStringLiteral("@StationID")}, ListORScheduleRequests);
    registry.AddOneStatement(QStringLiteral("SCHEDULE..sp_Revoke_ORSchedule_Request"),
                             Params({"@IdNum", "@ProcedureID", "@UserID", "@RequestID"}), RevokeORScheduleRequest);
    registry.AddReader(QStringLiteral("SCHEDULE..sp_List_ORRooms"), {}, ListORRooms);
    registry.AddReader(QStringLiteral("SCHEDULE..sp_Get_ORSCHEDULE"), {QStringLiteral("@Day")}, GetORSchedule);
}

}  // namespace server
