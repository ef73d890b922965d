// The chart's own station procedures beside its lists: the standard operating procedures, the two staging
// procedures of the station reports, the clinical departments of the clinical assessment, and the
// operating-room schedule request.
#include "platform/db/DbError.h"
#include "platform/server/Procedures.h"

namespace server {

namespace {

// (search text): the procedures in use whose title or code holds the text, by title.
void LoadSOP(db::ProcContext& ctx)
{
    const QString pattern = QStringLiteral("%") + ctx.Text(0).trimmed() + QStringLiteral("%");
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT SOPTitle, SOPCode, QPNumber, SOPDescription, Department FROM STATION..tbNurse_SOP "
                                                   "WHERE ISNULL(Status, 1) = 1 AND (SOPTitle LIKE ? OR SOPCode LIKE ?) ORDER BY SOPTitle"),
                                    {pattern, pattern});
}

// (date "yyyy/mm/dd", station): stages the station's census of the day: the ER visits of the day still
// open, and the admissions lying in the station's rooms.
void CensusByStation(db::ProcContext& ctx)
{
    const QDate day = QDate::fromString(TextArg(ctx, 0), QStringLiteral("yyyy/MM/dd"));
    if (!day.isValid())
        throw db::DbError(QStringLiteral("Conversion failed when converting date and/or time from character string."));
    const QString station = TextArg(ctx, 1);
    const QString dayText = day.toString(QStringLiteral("yyyy/MM/dd"));
    const QString start = day.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
    const QString end = day.addDays(1).toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
    ctx.conn.Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbCensusByStation WHERE StationID = ? AND CensusDate = ?"), {station, dayText});
    ctx.conn.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbCensusByStation (StationID, CensusDate, IDNum, HospNum, PatientName, RoomID, AdmDate) "
                                    "SELECT ?, ?, O.IDNum, O.HospNum, M.LastName + ', ' + M.FirstName, 'ER', O.AdmDate "
                                    "FROM PATIENT_DATA..tbOutPatient O JOIN PATIENT_DATA..tbMaster M ON M.HospNum = O.HospNum "
                                    "WHERE ? = 'ER' AND O.AdmDate < ? AND (O.DcrDate IS NULL OR O.DcrDate >= ?) "
                                    "AND ISNULL(O.RecordStatus, '') <> 'R'"),
                     {station, dayText, station, end, start});
    ctx.conn.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbCensusByStation (StationID, CensusDate, IDNum, HospNum, PatientName, RoomID, AdmDate) "
                                    "SELECT ?, ?, P.IDNum, P.HospNum, M.LastName + ', ' + M.FirstName, P.RoomID, P.AdmDate "
                                    "FROM PATIENT_DATA..tbPatient P JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
                                    "JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
                                    "WHERE R.StationID = ? AND P.AdmDate < ? AND (P.DcrDate IS NULL OR P.DcrDate >= ?)"),
                     {station, dayText, station, end, start});
}

// (station, date "mm/dd/yyyy"): stages the ER visits discharged on the day.
void DischargeList(db::ProcContext& ctx)
{
    const QString station = TextArg(ctx, 0);
    const QDate day = QDate::fromString(TextArg(ctx, 1), QStringLiteral("MM/dd/yyyy"));
    if (!day.isValid())
        throw db::DbError(QStringLiteral("Conversion failed when converting date and/or time from character string."));
    const QString dayText = day.toString(QStringLiteral("MM/dd/yyyy"));
    ctx.conn.Execute(QStringLiteral("DELETE FROM STATION..tbNurseDischargeList WHERE StationID = ? AND ListDate = ?"), {station, dayText});
    ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurseDischargeList (StationID, ListDate, IDNum, HospNum, PatientName, AdmDate, DcrDate) "
                                    "SELECT ?, ?, O.IDNum, O.HospNum, M.LastName + ', ' + M.FirstName, O.AdmDate, O.DcrDate "
                                    "FROM PATIENT_DATA..tbOutPatient O JOIN PATIENT_DATA..tbMaster M ON M.HospNum = O.HospNum "
                                    "WHERE ? = 'ER' AND O.DcrDate >= ? AND O.DcrDate < ? AND ISNULL(O.RecordStatus, '') <> 'R'"),
                     {station, dayText, station, day.toString(QStringLiteral("yyyy-MM-dd 00:00:00")),
                      day.addDays(1).toString(QStringLiteral("yyyy-MM-dd 00:00:00"))});
}

// (IdNum, cash allowed 1 or 0): the departments a clinical assessment may charge, by code. The embedded
// server offers the ER's charging departments (the pharmacy and central supply among them, whose stock the
// window prices) and the examining departments whose catalogues it prices, whatever the flag says.
void AssessClinicalDepartments(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT RevenueID, ItemName FROM BUILD_FILE..tbCoRevenueCode "
                                                   "WHERE ERCharging = 1 OR RevenueID IN ('LB', 'XR', 'US', 'CT', 'NU', 'PT', 'PA') "
                                                   "ORDER BY RevenueID"));
}

// The 27 values of an operating-room schedule request, stored as sent.
void SaveRequestORSchedule(db::ProcContext& ctx)
{
    QVariantList values;
    for (int i = 0; i < 27; ++i)
        values << ctx.Text(i);
    ctx.conn.Execute(QStringLiteral("INSERT INTO SCHEDULE..tbORScheduleRequest (ScheduleDate, Description, ScheduleEnd, IDNum, UserID, "
                                    "ProcedureID, SurgeonID, AnesthesiologistID, HospNum, StationID, Remarks, Extra1, Extra2, Extra3, "
                                    "CoSurgeon1, CoSurgeon2, Extra4, Extra5, CoSurgeon3, ClearanceCON, ClearanceBO, ClearanceBlood, "
                                    "ClearanceCPP, BloodText, BOText, ProcedureName, SpecialTime, TransDate) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE())"),
                     values);
}

}  // namespace

void AddChartStationProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("station..sp_LoadSOP"), {QStringLiteral("@Search")}, LoadSOP);
    registry.Add(QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation"), {QStringLiteral("@Date"), QStringLiteral("@StationID")},
                 CensusByStation);
    registry.Add(QStringLiteral("STATION..Nurse_dischargeList"), {QStringLiteral("@StationID"), QStringLiteral("@Date")}, DischargeList);
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_Get_Assess_ClinicalDeparment"), {QStringLiteral("@IdNum"), QStringLiteral("@AllowCash")},
                       AssessClinicalDepartments);
    registry.AddOneStatement(QStringLiteral("SCHEDULE..sp_Save_RequestORSchedule"), NumberedParams(27), SaveRequestORSchedule);
}

}  // namespace server
