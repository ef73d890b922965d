// STATION procedures of the nurses' documentation on the chart: vital signs with the visit's monitoring
// mark, nurses' notes, and the level-of-care history.
#include "platform/server/Procedures.h"
#include "platform/db/KeptColumns.h"

namespace server {

namespace {

// (IdNum, date taken, BP, temperature, pulse rate, respiratory rate, nurse, O2 saturation, profile text,
// profile code, remarks, remarks 2): adds one vital-sign record; the table numbers it.
void UpdateVitalSigns(db::ProcContext& ctx)
{
    // The remarks are the program's own columns: kept where the hospital's file has them.
    db::InsertKept(ctx.conn, QStringLiteral("STATION..tbNurseVitalSigns"),
               {{"IDNum", TextArg(ctx, 0)},
                {"TransDate", DateArg(ctx, 1)},
                {"BP", ctx.Text(2)},
                {"Temperature", ctx.Text(3)},
                {"PulseRate", ctx.Text(4)},
                {"RespRate", ctx.Text(5)},
                {"NInitial", TextArg(ctx, 6)},
                {"O2Sat", ctx.Text(7)},
                {"Protocol", ctx.Text(8)},
                {"ProcItemID", TextArg(ctx, 9)},
                {"Remarks", ctx.Text(10)},
                {"Remarks2", ctx.Text(11)}});
}

// (IdNum, BP, temperature, pulse rate, respiratory rate, nurse, profile text, profile code, status): the
// visit's monitoring mark now holds these readings and this profile.
void UpdateMarkerForMonitor(db::ProcContext& ctx)
{
    const db::Params values{ctx.Text(1), ctx.Text(2), ctx.Text(3), ctx.Text(4), TextArg(ctx, 5), ctx.Text(6), TextArg(ctx, 7),
                            TextArg(ctx, 8), TextArg(ctx, 0)};
    if (ctx.conn.Execute(QStringLiteral("UPDATE STATION..tbNurseMonitorMarker SET BP = ?, Temperature = ?, PulseRate = ?, RespRate = ?, "
                                        "UserID = ?, Protocol = ?, ProcItemID = ?, Status = ?, MarkDate = GETDATE() WHERE IDNum = ?"),
                         values) > 0)
        return;
    ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurseMonitorMarker (BP, Temperature, PulseRate, RespRate, UserID, Protocol, "
                                    "ProcItemID, Status, MarkDate, IDNum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
                     values);
}

// (IdNum): the visit's notes, oldest first: date and time, shift, author by name, author's code, number.
void GetNotes(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT N.Transdate AS [Date / Time], N.Dayshift AS [Day Shift], "
                       "ISNULL(U.LastName + ', ' + U.FirstName, N.UserID) AS [Entered By], N.UserID AS [User ID], N.TransNum AS TransNum "
                       "FROM STATION..tbNurseNotes N LEFT JOIN PASSWORD..tbPasswordMain U ON U.EmployeeID = N.UserID "
                       "WHERE N.IDNum = ? ORDER BY N.Transdate, N.TransNum"),
        {TextArg(ctx, 0)});
}

// (IdNum, date and time, note, shift, author, station[, problem]): adds one note.
void SaveNote(db::ProcContext& ctx, bool withFocus)
{
    // The note's visit is the program's own column: kept where the hospital's file has it.
    db::InsertKept(ctx.conn, QStringLiteral("STATION..tbNurseNotes"),
               {{"IDNum", TextArg(ctx, 0)},
                {"Transdate", DateArg(ctx, 1)},
                {"Notes", ctx.Text(2)},
                {"Dayshift", ctx.Text(3)},
                {"UserID", TextArg(ctx, 4)},
                {"StationID", TextArg(ctx, 5)},
                {"Problem", withFocus ? QVariant(ctx.Text(6)) : QVariant()},
                {"StampDate", ctx.conn.ServerNow()}});
}

// (shift, date and time, note, number): changes the note's shift, date and text; its author and problem stay.
void UpdateNote(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("UPDATE STATION..tbNurseNotes SET Dayshift = ?, Transdate = ?, Notes = ? WHERE TransNum = ?"),
                     {ctx.Text(0), DateArg(ctx, 1), ctx.Text(2), TextArg(ctx, 3)});
}

// (IdNum): the visit's level-of-care history, newest date first: date, shift, level, nurse by name, and
// when the entry was last saved.
void LoadPxLOC(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT CONVERT(VARCHAR(10), L.Transdate, 101) AS TransDate, L.Shift AS Shift, L.LevelOfCare AS LevelOfCare, "
                       "ISNULL(U.LastName + ', ' + U.FirstName, L.NurseID) AS Nurse, L.StampDate AS StampDate "
                       "FROM STATION..TBNURSELOC L LEFT JOIN PASSWORD..tbPasswordMain U ON U.EmployeeID = L.NurseID "
                       "WHERE L.IDNum = ? ORDER BY L.Transdate DESC, L.StampDate DESC"),
        {TextArg(ctx, 0)});
}

}  // namespace

void AddNursingProcedures(db::ProcedureRegistry& registry)
{
    const QStringList idNum{QStringLiteral("@IdNum")};
    registry.AddOneStatement(QStringLiteral("STATION..Nurse_UpdateVitalSigns"),
                             {"@IdNum", "@TransDate", "@BP", "@Temperature", "@PulseRate", "@RespRate", "@NInitial", "@O2Sat", "@Protocol",
                              "@ProcItemID", "@Remarks", "@Remarks2"},
                             UpdateVitalSigns);
    registry.Add(QStringLiteral("STATION..sp_Update_MarkerForMonitor"),
                 {"@IdNum", "@BP", "@Temperature", "@PulseRate", "@RespRate", "@UserID", "@Protocol", "@ProcItemID", "@Status"},
                 UpdateMarkerForMonitor);
    registry.AddReader(QStringLiteral("STATION..Nurse_GetNotes"), idNum, GetNotes);
    const QStringList note{"@IdNum", "@TransDate", "@Notes", "@DayShift", "@UserID", "@StationID"};
    registry.AddOneStatement(QStringLiteral("STATION..Nurse_SaveNursingNotes"), note, [](db::ProcContext& ctx) { SaveNote(ctx, false); });
    registry.AddOneStatement(QStringLiteral("STATION..Nurse_SaveNursingNotes_with_Focus"), note + QStringList{"@Problem"},
                             [](db::ProcContext& ctx) { SaveNote(ctx, true); });
    registry.AddOneStatement(QStringLiteral("STATION..sp_Nurse_Update_NurseNotes_New"), {"@DayShift", "@TransDate", "@Notes", "@TransNum"},
                             UpdateNote);
    registry.AddReader(QStringLiteral("STATION..LoadPxLOC"), idNum, LoadPxLOC);
}

}  // namespace server
