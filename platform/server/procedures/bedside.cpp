// The bedside forms' procedures: a stay's doctors by slot with the day each slot changed, the station log
// line, the SMS notice queued for the gateway, height and weight, and the diet posting.
#include "platform/db/DbError.h"
#include "platform/db/ProcedureMarks.h"
#include "platform/server/Procedures.h"
#include "platform/db/KeptColumns.h"
#include "platform/server/procedures/VisitRows.h"

namespace server {

namespace {

constexpr int kSlots = 27;

bool IsVisit(const QString& idNum)
{
    return idNum.endsWith(u'B', Qt::CaseInsensitive);
}

// The column of the stay's own table that holds a doctor slot; empty for a slot kept in
// STATION..tbNursePxDoctors.
QString SlotColumn(bool visit, int slot)
{
    if (visit)
        return slot < 5 ? QStringLiteral("DoctorID%1").arg(slot + 1) : QString();
    if (slot <= 4)
        return QStringLiteral("AttendingDr%1").arg(slot + 1);
    if (slot == 5)
        return QStringLiteral("AdmittingDr");
    if (slot == 6)
        return QStringLiteral("ReferringDr");
    if (slot <= 18)
        return QStringLiteral("AttendingDr%1").arg(slot - 1);
    return QString();
}

QString StayTable(bool visit)
{
    return visit ? QStringLiteral("PATIENT_DATA..tbOutPatient") : QStringLiteral("PATIENT_DATA..tbPatient");
}

// The column of STATION..TBUPDATEDRLOGS that dates a slot's last change; empty for the first slot.
QString LogColumn(int slot)
{
    if (slot == 0)
        return QString();
    if (slot <= 4)
        return QStringLiteral("DR%1").arg(slot + 1);
    if (slot == 5)
        return QStringLiteral("DR16");
    if (slot == 6)
        return QStringLiteral("DR17");
    if (slot <= 16)
        return QStringLiteral("DR%1").arg(slot - 1);
    return QStringLiteral("DR%1").arg(slot + 1);
}

// Whether the hospital's file holds the slot: a server may lack a visit's doctor columns, and a slot it
// cannot hold reads as empty and is neither stored nor logged.
bool SlotKept(db::Connection& conn, bool visit, int slot)
{
    const QString column = SlotColumn(visit, slot);
    return column.isEmpty() || db::KeepsColumn(conn, StayTable(visit), column);
}

QString StoredDoctor(db::Connection& conn, bool visit, const QString& idNum, int slot)
{
    if (!SlotKept(conn, visit, slot))
        return QString();
    const QString column = SlotColumn(visit, slot);
    db::Recordset rs = column.isEmpty()
                           ? conn.Open(QStringLiteral("SELECT DoctorID FROM STATION..tbNursePxDoctors WHERE IDNum = ? AND Slot = ?"),
                                       {idNum, slot})
                           : conn.Open(QStringLiteral("SELECT %1 FROM %2 WHERE IDNum = ?").arg(column, StayTable(visit)), {idNum});
    return rs.Eof() ? QString() : rs.Text(0).trimmed();
}

// (IdNum): one row of the admission's further doctors, ADr3Code/ADr3Name to ADr25Code/ADr25Name; none for
// a stay that does not exist.
void LoadPxDoctors(db::ProcContext& ctx)
{
    const QString idNum = TextArg(ctx, 0);
    const bool visit = IsVisit(idNum);
    if (ctx.conn.Open(QStringLiteral("SELECT 1 FROM %1 WHERE IDNum = ?").arg(StayTable(visit)), {idNum}).Eof())
        return;
    QStringList columns;
    db::Params params;
    for (int number = 3; number <= 25; ++number) {
        const int slot = number <= 5 ? number - 1 : number + 1;
        const QString code = StoredDoctor(ctx.conn, visit, idNum, slot);
        columns << QStringLiteral("? AS ADr%1Code").arg(number)
                << QStringLiteral("ISNULL((SELECT LastName + ', ' + FirstName + ' ' + ISNULL(MiddleName, '') FROM "
                                  "BUILD_FILE..tbCoDoctor WHERE DoctorID = ?), '') AS ADr%1Name")
                       .arg(number);
        params << code << code;
    }
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")), params);
}

// (IdNum, the codes of slots 0 to 26 in order): stores each code given; a NULL (or one not sent) leaves
// its slot as it is. A slot whose code changes has its day written in the update log.
void UpdatePatientDoctors(db::ProcContext& ctx)
{
    const QString idNum = TextArg(ctx, 0);
    const bool visit = IsVisit(idNum);
    if (ctx.conn.Open(QStringLiteral("SELECT 1 FROM %1 WHERE IDNum = ?").arg(StayTable(visit)), {idNum}).Eof())
        throw db::DbError(QStringLiteral("There is no admission or visit %1.").arg(idNum));
    for (int slot = 0; slot < kSlots; ++slot) {
        const QVariant arg = ctx.Arg(slot + 1);
        if (!arg.isValid() || arg.isNull() || !SlotKept(ctx.conn, visit, slot))
            continue;
        const QString code = ctx.Text(slot + 1).trimmed();
        if (code == StoredDoctor(ctx.conn, visit, idNum, slot))
            continue;
        const QString column = SlotColumn(visit, slot);
        if (column.isEmpty()) {
            ctx.conn.Execute(QStringLiteral("DELETE FROM STATION..tbNursePxDoctors WHERE IDNum = ? AND Slot = ?"), {idNum, slot});
            ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbNursePxDoctors (IDNum, Slot, DoctorID) VALUES (?, ?, ?)"),
                             {idNum, slot, code});
        } else {
            ctx.conn.Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE IDNum = ?").arg(StayTable(visit), column), {code, idNum});
        }
        const QString logColumn = LogColumn(slot);
        if (logColumn.isEmpty())
            continue;
        if (ctx.conn.Open(QStringLiteral("SELECT 1 FROM STATION..TBUPDATEDRLOGS WHERE IDNUM = ?"), {idNum}).Eof())
            ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..TBUPDATEDRLOGS (IDNUM) VALUES (?)"), {idNum});
        ctx.conn.Execute(QStringLiteral("UPDATE STATION..TBUPDATEDRLOGS SET %1 = GETDATE() WHERE IDNUM = ?").arg(logColumn), {idNum});
    }
}

// (IdNum, remarks, user, station): one line of the station log.
void SaveStationLogs(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) "
                                    "VALUES (?, GETDATE(), ?, ?, Host_Name(), ?)"),
                     {TextArg(ctx, 0), ctx.Text(1), TextArg(ctx, 2), TextArg(ctx, 3)});
}

// (doctor's name, header, IdNum, cellphone, user): the notice waits in the outbox for the SMS gateway.
void SendSMSDischargeOrderNotice(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurseSMSOutbox (DoctorName, Header, IDNum, Cellphone, UserID, QueuedDate) "
                                    "VALUES (?, ?, ?, ?, ?, GETDATE())"),
                     {ctx.Text(0), ctx.Text(1), TextArg(ctx, 2), TextArg(ctx, 3), TextArg(ctx, 4)});
}

// (IdNum, height, weight): into the stay's history row, which is made from the stay when it has none, as
// the diet posting makes the stay's diet row. A stay that does not exist is refused. At most one of the two
// statements writes: the row is made only when the update found none.
void SavePatientHeightWeight(db::ProcContext& ctx)
{
    const QString idNum = TextArg(ctx, 0);
    const bool visit = IsVisit(idNum);
    const QString table = visit ? QStringLiteral("PATIENT_DATA..tbOutPatientHistory") : QStringLiteral("PATIENT_DATA..tbPatientHistory");
    if (ctx.conn.Execute(QStringLiteral("UPDATE %1 SET Height = ?, Weight = ? WHERE IDNum = ?").arg(table), {ctx.Text(1), ctx.Text(2), idNum}) > 0)
        return;
    if (ctx.conn.Execute(QStringLiteral("INSERT INTO %1 (IDNum, HospNum, Height, Weight) SELECT IDNum, HospNum, ?, ? FROM %2 WHERE IDNum = ?")
                             .arg(table, StayTable(visit)),
                         {ctx.Text(1), ctx.Text(2), idNum}) == 0)
        throw db::DbError(QStringLiteral("There is no admission or visit %1.").arg(idNum));
}

// (IdNum, HospNum, diet, posting date, remarks, user's name, extra meal "Y" or "", unused): the stay's
// current diet, its row added when missing, and a line of the diet history.
void AppendDiet(db::ProcContext& ctx)
{
    const QString idNum = TextArg(ctx, 0);
    const QString hospNum = TextArg(ctx, 1);
    const QString diet = TextArg(ctx, 2);
    const QVariant posted = DateArg(ctx, 3);
    if (ctx.conn.Open(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"), {idNum}).Eof())
        AddFurtherDataRow(ctx.conn, idNum, hospNum);
    ctx.conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DietID = ?, DietRemarks = ? WHERE IDNum = ?"),
                     {diet, ctx.Text(4), idNum});
    // The diet history is a table of the program's own: a hospital's file without it keeps the current diet
    // alone.
    const QString history = QStringLiteral("STATION..tbNurseDietHistory");
    if (db::KeepsTable(ctx.conn, history))
        ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurseDietHistory (IDNum, HospNum, DietID, PostDate, Remarks, PostedBy, "
                                        "ExtraMeal, TransDate) VALUES (?, ?, ?, ?, ?, ?, ?, GETDATE())"),
                         {idNum, hospNum, diet, posted, ctx.Text(4), ctx.Text(5), TextArg(ctx, 6)});
}

}  // namespace

void AddBedsideProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("STATION..Nurse_LoadPxDoctors"), {QStringLiteral("@IdNum")}, LoadPxDoctors);
    QStringList doctorParams{QStringLiteral("@IdNum")};
    for (int slot = 1; slot <= kSlots; ++slot)
        doctorParams << QStringLiteral("@Dr%1").arg(slot);
    registry.Add(QStringLiteral("STATION..sp_Nurse_Update_Patient_Doctors"), doctorParams, UpdatePatientDoctors);
    registry.AddOneStatement(QStringLiteral("STATION..sp_Save_Station_Logs"),
                             Params({"@IdNum", "@Remarks", "@UserID", "@StationID"}), SaveStationLogs);
    registry.AddOneStatement(QStringLiteral("STATION..NurseSendSMSDischargeOrderNotice"),
                             Params({"@DoctorName", "@Header", "@IdNum", "@Cellphone", "@UserID"}), SendSMSDischargeOrderNotice);
    // Its one caller, the height-and-weight save, rolls its whole transaction back when it fails.
    registry.Add(QStringLiteral("STATION..sp_Nurse_Save_Patient_HTWT"), Params({"@IdNum", "@Height", "@Weight"}),
                 db::CallersRollBackWhole{SavePatientHeightWeight});
    registry.Add(QStringLiteral("STATION..Nurse_AppendDiet"),
                 Params({"@IdNum", "@HospNum", "@DietID", "@PostDate", "@Remarks", "@UserName", "@ExtraMeal", "@Extra"}), AppendDiet);
}

}  // namespace server
