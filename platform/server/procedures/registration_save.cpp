// The procedures the registration save calls: the visit's rows, the informant, the dependents, the
// automatic discharge of an open out-patient visit, one charge line, and the supervisor's row.
#include <optional>

#include "platform/db/DbError.h"
#include "platform/db/KeptColumns.h"
#include "platform/db/ProcedureMarks.h"
#include "platform/db/ServerClock.h"
#include "platform/server/NumberArg.h"
#include "platform/server/Procedures.h"
#include "platform/server/procedures/charges.h"
#include "platform/server/procedures/ChargePrintLines.h"

namespace server {

namespace {

// Inserts the row of the key, or updates it when there is one: the save writes a new visit and the edit of
// an open one through the same call, in one statement (the key is the table's primary key). A new row also
// takes insertOnly's value; an existing one has the update's own assignment instead.
struct InsertOnly {
    QString column;
    QString update;
    QVariant value;
};

void Upsert(db::Connection& conn, const QString& table, const std::pair<QString, QVariant>& key, const db::ColumnValues& values,
            const std::optional<InsertOnly>& insertOnly = std::nullopt)
{
    // Of the row's columns, those the file keeps; the statement is made once per connection.
    db::StatementOverKept upsert = db::OverKept(conn, table, values, QStringLiteral("upsert"), [&](const QStringList& kept) {
        QStringList columns = QStringList{key.first} + kept;
        QStringList assignments;
        for (const QString& column : kept)
            assignments.append(column + QStringLiteral(" = excluded.") + column);
        if (insertOnly) {
            columns.append(insertOnly->column);
            assignments.append(insertOnly->update);
        }
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) DO UPDATE SET %5")
            .arg(table, columns.join(QStringLiteral(", ")), QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")),
                 key.first, assignments.join(QStringLiteral(", ")));
    });
    upsert.binds.prepend(key.second);
    if (insertOnly)
        upsert.binds.append(insertOnly->value);
    conn.Execute(upsert.sql, upsert.binds);
}

// The 37 values of a registration, and with the sepsis screening 7 more (a reserved value, then the six
// flags: respiratory rate, pulse rate, temperature, systolic and diastolic pressure, severe sepsis).
const QStringList kUpdateMasterParams = {
    "@HospNum", "@IDNum", "@ERNum", "@AdmDate", "@AccountNum", "@OPDStatus", "@OPDType", "@HospPlan",
    "@ServiceID1", "@ServiceID2", "@ServiceID3", "@ServiceID4", "@ServiceID5", "@BloodPressure", "@Temperature",
    "@Weight", "@ChiefComplaints", "@HowAdm", "@BroughtBy", "@PatientClassification", "@UserID", "@DoctorID1",
    "@DoctorID2", "@DoctorID3", "@DoctorID4", "@DoctorID5", "@ChiefComplaintID1", "@ChiefComplaintID2",
    "@ChiefComplaintID3", "@PulseRate", "@RespiratoryRate", "@AdmType", "@Tesnova", "@HouseCase", "@LOANum",
    "@Height", "@ReferredBy", "@Reserved", "@RR", "@PR", "@Temp", "@SBP", "@DBP", "@Sepsis"};

// Creates or updates the visit's out-patient, history and ER register rows.
void UpdateMaster(db::ProcContext& ctx)
{
    const QString hospNum = TextArg(ctx, 0);
    const QString idNum = TextArg(ctx, 1);
    if (idNum.isEmpty() || !idNum.endsWith(u'B', Qt::CaseInsensitive))
        throw db::DbError(QStringLiteral("sp_ER_UpdateMaster: '%1' is not the number of an ER visit.").arg(idNum));
    const auto text = [&](int index) { return QVariant(TextArg(ctx, index)); };
    const auto number = [&](int index) { return QVariant(IntArg(ctx, index)); };

    // A new visit starts open (RecordStatus ''); an open one keeps its discharge state.
    static const QString outPatient = QStringLiteral("PATIENT_DATA..tbOutPatient");
    Upsert(ctx.conn, outPatient, {QStringLiteral("IDNum"), idNum},
           {{QStringLiteral("HospNum"), hospNum},       {QStringLiteral("AdmDate"), DateArg(ctx, 3)},
            {QStringLiteral("AccountNum"), text(4)},    {QStringLiteral("OPDStatus"), text(5)},
            {QStringLiteral("OPDType"), text(6)},       {QStringLiteral("HospPlan"), text(7)},
            {QStringLiteral("ServiceID1"), text(8)},    {QStringLiteral("ServiceID2"), text(9)},
            {QStringLiteral("ServiceID3"), text(10)},   {QStringLiteral("ServiceID4"), text(11)},
            {QStringLiteral("ServiceID5"), text(12)},   {QStringLiteral("DoctorID1"), text(21)},
            {QStringLiteral("DoctorID2"), text(22)},    {QStringLiteral("DoctorID3"), text(23)},
            {QStringLiteral("DoctorID4"), text(24)},    {QStringLiteral("DoctorID5"), text(25)},
            {QStringLiteral("PatientType"), text(31)},  {QStringLiteral("AdmType"), text(31)},
            {QStringLiteral("Tesnova"), number(32)},    {QStringLiteral("ISHouseCase"), number(33)},
            {QStringLiteral("LOANum"), text(34)},       {QStringLiteral("ReferredBy"), text(36)}},
           InsertOnly{QStringLiteral("RecordStatus"), QStringLiteral("RecordStatus = ISNULL(RecordStatus, '')"), QStringLiteral("")});

    static const QString history = QStringLiteral("PATIENT_DATA..tbOutPatientHistory");
    db::ColumnValues historyValues = {
        {QStringLiteral("HospNum"), hospNum},           {QStringLiteral("BloodPressure"), text(13)},
        {QStringLiteral("Temperature"), text(14)},      {QStringLiteral("Weight"), text(15)},
        {QStringLiteral("ChiefComplaints"), ctx.Text(16)}, {QStringLiteral("HowAdm"), text(17)},
        {QStringLiteral("BroughtBy"), text(18)},        {QStringLiteral("ChiefComplaintID1"), text(26)},
        {QStringLiteral("ChiefComplaintID2"), text(27)}, {QStringLiteral("ChiefComplaintID3"), text(28)},
        {QStringLiteral("PulseRate"), text(29)},        {QStringLiteral("RespiratoryRate"), text(30)},
        {QStringLiteral("Height"), text(35)}};
    if (ctx.args.size() > 38) {
        const auto flag = [&](int index) { return TextArg(ctx, index) == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"); };
        static const QStringList sepsisColumns = {"SepsisRR", "SepsisPR", "SepsisTemp", "SepsisSBP", "SepsisDBP", "IsSepticShock"};
        for (int index = 0; index < sepsisColumns.size(); ++index)
            historyValues.append({sepsisColumns[index], flag(38 + index)});
    }
    Upsert(ctx.conn, history, {QStringLiteral("IDNum"), idNum}, historyValues);

    static const QString erMaster = QStringLiteral("PATIENT_DATA..tbERMaster");
    Upsert(ctx.conn, erMaster, {QStringLiteral("IDNum"), idNum},
           {{QStringLiteral("HospNum"), hospNum}, {QStringLiteral("ERNum"), text(2)}, {QStringLiteral("PatientClassification"), text(19)}});

    // The person's further row (religion, PhilHealth numbers), which the hospital's registration makes with
    // the person: a person registered here for the first time has none yet.
    ctx.conn.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster2 (HospNum) SELECT M.HospNum FROM PATIENT_DATA..tbMaster M "
                                    "WHERE M.HospNum = ? AND NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbMaster2 X WHERE X.HospNum = M.HospNum)"),
                     {hospNum});
}

// (IdNum, name, address, relation, contact): the informant of the visit.
void InsertUpdateInformant(db::ProcContext& ctx)
{
    Upsert(ctx.conn, QStringLiteral("PATIENT_DATA..tbInformant"), {QStringLiteral("IDNum"), TextArg(ctx, 0)},
           {{QStringLiteral("InformantName"), TextArg(ctx, 1)},
            {QStringLiteral("InformantAddress"), TextArg(ctx, 2)},
            {QStringLiteral("InformantRelationship"), TextArg(ctx, 3)},
            {QStringLiteral("InformantTelNumber"), TextArg(ctx, 4)}});
}

// (hospital number, name, birth date): one dependent of the person.
void SaveMasterDependent(db::ProcContext& ctx)
{
    db::InsertKept(ctx.conn, QStringLiteral("PATIENT_DATA..tbMasterDependent"),
                   {{QStringLiteral("SeqNum"), TextArg(ctx, 0)}, {QStringLiteral("DependentName"), TextArg(ctx, 1)},
                    {QStringLiteral("BirthDate"), DateArg(ctx, 2)}});
}

// (out-patient visit number): discharges the patient's open out-patient visit when the ER registers the
// patient; a visit already closed is left as it is.
void AutoDischargeOPD(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = GETDATE() "
                                    "WHERE IDNum = ? AND DcrDate IS NULL AND ISNULL(RecordStatus, '') <> 'R'"),
                     {TextArg(ctx, 0)});
}

// The values of the registration's ER fee, whose call writes its bill line and nothing else.
constexpr qsizetype kBillLineOnlyArgs = 17;

// One charge line of a visit (number ending in "B") or an admission: hospital number, admission number,
// item, amount, quantity, charge date and time, department, "X", user, description, patient type, "D",
// room, station, doctor, charge slip, AR code, then (Post Charges) the doctor's name, the package, a
// reserved NULL and the mark-up.
void AppendCharging(db::ProcContext& ctx)
{
    const QString idNum = TextArg(ctx, 1);
    // The registration's ER fee sends 17 values; Post Charges sends 21, with the package and mark-up.
    const bool slipLine = ctx.args.size() > kBillLineOnlyArgs;
    const QString bill = BillTableOf(idNum);
    db::InsertKept(ctx.conn, bill,
                   {{QStringLiteral("IDNum"), idNum},
                    {QStringLiteral("RefNum"), TextArg(ctx, 15)},
                    {QStringLiteral("RevenueID"), TextArg(ctx, 6)},
                    {QStringLiteral("ItemID"), TextArg(ctx, 2)},
                    {QStringLiteral("Quantity"), NumberArg(ctx, 4)},
                    {QStringLiteral("Amount"), NumberArg(ctx, 3)},
                    {QStringLiteral("TransDate"), DateArg(ctx, 5)},
                    {QStringLiteral("UserID"), TextArg(ctx, 8)},
                    {QStringLiteral("Description"), ctx.Text(9).trimmed()},
                    {QStringLiteral("PackageID"), slipLine ? TextArg(ctx, 18) : QString()},
                    {QStringLiteral("DoctorID"), TextArg(ctx, 14)},
                    {QStringLiteral("MarkUp"), slipLine ? NumberArg(ctx, 20) : 0.0},
                    {QStringLiteral("HospNum"), TextArg(ctx, 0)},
                    {QStringLiteral("PatientType"), TextArg(ctx, 10)},
                    {QStringLiteral("RoomID"), TextArg(ctx, 12)},
                    {QStringLiteral("StationID"), TextArg(ctx, 13)},
                    {QStringLiteral("ARCode"), TextArg(ctx, 16)}});
    // A charge line of a slip prints with it: the client adds only its stock lines to the buffer.
    if (slipLine)
        AddChargePrintLine(ctx.conn, {{QStringLiteral("ChargeSlip"), TextArg(ctx, 15)},
                                      {QStringLiteral("IDNum"), idNum},
                                      {QStringLiteral("RevenueID"), TextArg(ctx, 6)},
                                      {QStringLiteral("ItemID"), TextArg(ctx, 2)},
                                      {QStringLiteral("Description"), ctx.Text(9).trimmed()},
                                      {QStringLiteral("Quantity"), NumberArg(ctx, 4)},
                                      {QStringLiteral("Amount"), NumberArg(ctx, 3)}});
}

// (IdNum, reference, item, supervisor, user, remarks, quantity, amount): a transaction a supervisor allowed.
void SaveSupervisorTransaction(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbSupervisorTransaction "
                                    "(IDNum, RefNum, ItemID, SupervisorID, UserID, Remarks, Quantity, Amount, TransDate) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, GETDATE())"),
                     {TextArg(ctx, 0), TextArg(ctx, 1), TextArg(ctx, 2), TextArg(ctx, 3), TextArg(ctx, 4),
                      ctx.Text(5), NumberArg(ctx, 6), NumberArg(ctx, 7)});
}

}  // namespace

void AddRegistrationSaveProcedures(db::ProcedureRegistry& registry)
{
    // Called only by the registration save, which rolls its whole transaction back when any step fails: a
    // savepoint of its own would undo nothing anyone keeps.
    registry.Add(QStringLiteral("PATIENT_DATA..sp_ER_UpdateMaster"), kUpdateMasterParams, db::CallersRollBackWhole{UpdateMaster});
    registry.AddOneStatement(QStringLiteral("PATIENT_DATA..sp_Med_InsertUpdateInformant"),
                             {"@IDNum", "@InformantName", "@Address", "@Relation", "@ContactNo"}, InsertUpdateInformant);
    registry.AddOneStatement(QStringLiteral("PATIENT_DATA..sp_ER_Save_Master_Dependents"), {"@HospNum", "@DependentName", "@BirthDate"},
                             SaveMasterDependent);
    registry.AddOneStatement(QStringLiteral("Patient_Data..AutoDischargeOPDUponERRegistration"), {"@IDNum"}, AutoDischargeOPD);
    registry.AddOneStatementUpTo(QStringLiteral("STATION..Nurse_AppendCharging"),
                                 {"@HospNum", "@IDNum", "@ItemID", "@Amount", "@Quantity", "@TransDate", "@RevenueID",
                                  "@ChargeType", "@UserID", "@Description", "@PatientType", "@LineType", "@RoomID",
                                  "@Department", "@DoctorID", "@RefNum", "@ARCode", "@DoctorName", "@PackageID", "@Reserved",
                                  "@MarkUp"},
                                 // The long form's callers, the charge slip postings, roll back whole.
                                 kBillLineOnlyArgs, db::CallersRollBackWhole{AppendCharging});
    registry.AddOneStatement(QStringLiteral("STATION..sp_Save_Supervisor_Transaction"),
                             {"@IDNum", "@RefNum", "@ItemID", "@SupervisorID", "@UserID", "@Remarks", "@Quantity", "@Amount"},
                             SaveSupervisorTransaction);
}

}  // namespace server
