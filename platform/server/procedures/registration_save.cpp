// The procedures the registration save calls: the visit's rows, the informant, the dependents, the
// automatic discharge of an open out-patient visit, one charge line, and the supervisor's row.
#include <optional>

#include "platform/db/DbError.h"
#include "platform/db/ProcedureMarks.h"
#include "platform/db/ServerClock.h"
#include "platform/server/NumberArg.h"
#include "platform/server/Procedures.h"
#include "platform/server/procedures/WorkstationColumn.h"

namespace server {

namespace {

// The statement that inserts the row of the key, or updates it when there is one: the save writes a new
// visit and the edit of an open one through the same call, in one statement (the key is the table's
// primary key). Built once per table by its caller, since a procedure's text never changes. A new row
// also takes the value of insertOnly (the last value given); an existing one has the update's own
// assignment instead.
struct InsertOnly {
    QString column;
    QString update;
};

QString UpsertStatement(const QString& table, const QString& keyColumn, const QStringList& columns,
                        const std::optional<InsertOnly>& insertOnly = std::nullopt)
{
    QStringList assignments;
    for (const QString& column : columns)
        assignments.append(column + QStringLiteral(" = excluded.") + column);
    QStringList inserted = columns;
    if (insertOnly) {
        inserted.append(insertOnly->column);
        assignments.append(insertOnly->update);
    }
    return QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (%4) ON CONFLICT (%2) DO UPDATE SET %5")
        .arg(table, keyColumn, inserted.join(QStringLiteral(", ")),
             QStringList(inserted.size() + 1, QStringLiteral("?")).join(QStringLiteral(", ")),
             assignments.join(QStringLiteral(", ")));
}

void Upsert(db::Connection& conn, const QString& statement, const QVariant& key, db::Params values)
{
    values.prepend(key);
    conn.Execute(statement, values);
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
    static const QString outPatient = UpsertStatement(
        QStringLiteral("PATIENT_DATA..tbOutPatient"), QStringLiteral("IDNum"),
        {"HospNum", "AdmDate", "AccountNum", "OPDStatus", "OPDType", "HospPlan", "ServiceID1", "ServiceID2", "ServiceID3",
         "ServiceID4", "ServiceID5", "DoctorID1", "DoctorID2", "DoctorID3", "DoctorID4", "DoctorID5", "PatientType",
         "AdmType", "Tesnova", "ISHouseCase", "LOANum", "ReferredBy"},
        InsertOnly{QStringLiteral("RecordStatus"), QStringLiteral("RecordStatus = ISNULL(RecordStatus, '')")});
    Upsert(ctx.conn, outPatient, idNum,
           {hospNum, DateArg(ctx, 3), text(4), text(5), text(6), text(7), text(8), text(9), text(10), text(11), text(12),
            text(21), text(22), text(23), text(24), text(25), text(31), text(31), number(32), number(33), text(34), text(36),
            QStringLiteral("")});

    const QStringList historyColumns = {"HospNum", "BloodPressure", "Temperature", "Weight", "ChiefComplaints", "HowAdm",
                                        "BroughtBy", "ChiefComplaintID1", "ChiefComplaintID2", "ChiefComplaintID3",
                                        "PulseRate", "RespiratoryRate", "Height"};
    static const QString history = UpsertStatement(QStringLiteral("PATIENT_DATA..tbOutPatientHistory"),
                                                   QStringLiteral("IDNum"), historyColumns);
    static const QString historyWithSepsis = UpsertStatement(
        QStringLiteral("PATIENT_DATA..tbOutPatientHistory"), QStringLiteral("IDNum"),
        historyColumns + QStringList{"SepsisRR", "SepsisPR", "SepsisTemp", "SepsisSBP", "SepsisDBP", "IsSepticShock"});
    db::Params historyValues = {hospNum, text(13), text(14), text(15), ctx.Text(16), text(17), text(18), text(26),
                                text(27), text(28), text(29), text(30), text(35)};
    const bool sepsis = ctx.args.size() > 38;
    if (sepsis) {
        const auto flag = [&](int index) { return TextArg(ctx, index) == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"); };
        for (int index = 38; index <= 43; ++index)
            historyValues.append(flag(index));
    }
    Upsert(ctx.conn, sepsis ? historyWithSepsis : history, idNum, historyValues);

    static const QString erMaster = UpsertStatement(QStringLiteral("PATIENT_DATA..tbERMaster"), QStringLiteral("IDNum"),
                                                    {"HospNum", "ERNum", "PatientClassification"});
    Upsert(ctx.conn, erMaster, idNum, {hospNum, text(2), text(19)});
}

// (IdNum, name, address, relation, contact): the informant of the visit.
void InsertUpdateInformant(db::ProcContext& ctx)
{
    static const QString informant =
        UpsertStatement(QStringLiteral("PATIENT_DATA..tbInformant"), QStringLiteral("IDNum"),
                        {"InformantName", "InformantAddress", "InformantRelationship", "InformantTelNumber"});
    Upsert(ctx.conn, informant, TextArg(ctx, 0),
           {TextArg(ctx, 1), TextArg(ctx, 2), TextArg(ctx, 3), TextArg(ctx, 4)});
}

// (hospital number, name, birth date): one dependent of the person.
void SaveMasterDependent(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMasterDependent (SeqNum, DependentName, BirthDate) VALUES (?, ?, ?)"),
                     {TextArg(ctx, 0), TextArg(ctx, 1), DateArg(ctx, 2)});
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
    const auto insert = [](const char* table) {
        return QStringLiteral("INSERT INTO %1 (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, Description, "
                              "PackageID, DoctorID, MarkUp, HospNum, PatientType, RoomID, StationID, ARCode) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(QLatin1String(table));
    };
    static const QString visitLine = insert("BILLING..tbBillOPDailyOut");
    static const QString admissionLine = insert("BILLING..tbBillDailyBill");
    // The registration's ER fee sends 17 values; Post Charges sends 21, with the package and mark-up.
    const bool slipLine = ctx.args.size() > kBillLineOnlyArgs;
    ctx.conn.Execute(idNum.endsWith(u'B', Qt::CaseInsensitive) ? visitLine : admissionLine,
                     {idNum, TextArg(ctx, 15), TextArg(ctx, 6), TextArg(ctx, 2), NumberArg(ctx, 4), NumberArg(ctx, 3),
                      DateArg(ctx, 5), TextArg(ctx, 8), ctx.Text(9).trimmed(), slipLine ? TextArg(ctx, 18) : QString(),
                      TextArg(ctx, 14), slipLine ? NumberArg(ctx, 20) : 0.0, TextArg(ctx, 0), TextArg(ctx, 10),
                      TextArg(ctx, 12), TextArg(ctx, 13), TextArg(ctx, 16)});
    // A charge line of a slip prints with it: the client adds only its stock lines to the buffer.
    if (slipLine) {
        const WorkstationColumn station(ctx.conn, QStringLiteral("PATIENT_DATA..tbERChargePrint"));
        ctx.conn.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbERChargePrint (%1) VALUES (%2)")
                             .arg(station.Columns(QStringLiteral("ChargeSlip, IDNum, RevenueID, ItemID, Description, Quantity, Amount")),
                                  station.Marks(QStringLiteral("?, ?, ?, ?, ?, ?, ?"))),
                         station.Values({TextArg(ctx, 15), idNum, TextArg(ctx, 6), TextArg(ctx, 2), ctx.Text(9).trimmed(),
                                         NumberArg(ctx, 4), NumberArg(ctx, 3)}));
    }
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
