// The ER record's disposition and the request to admit a patient for admission, in the embedded hospital
// server.
#include "platform/db/KeptColumns.h"
#include "platform/server/Procedures.h"

namespace server {

namespace {

// Columns numbered from 1 to 5, each with the value at its place in the arguments.
db::ColumnValues Numbered(const db::ProcContext& ctx, const QString& column, int first)
{
    db::ColumnValues values;
    for (int n = 1; n <= 5; ++n)
        values.append({column + QString::number(n), ctx.Text(first + n - 1)});
    return values;
}

// The 27 values of the ER record save: the disposition into the visit (tbOutPatient), its history
// (tbOutPatientHistory) and its ER register entry (tbERMaster), as the ER record's loader reads them back.
// Value 23, the discharge, is "Null" for none. The visit's status, services and doctors and the history's
// diagnoses are the program's own columns: written where the hospital's file has them.
void UpdateOPDHistory(db::ProcContext& ctx)
{
    const QString hospNum = TextArg(ctx, 0);
    const QString idNum = TextArg(ctx, 1);
    const bool noDischarge = TextArg(ctx, 22).compare(QLatin1String("Null"), Qt::CaseInsensitive) == 0 || TextArg(ctx, 22).isEmpty();
    const QVariant discharge = noDischarge ? QVariant(QMetaType::fromType<QDateTime>()) : DateArg(ctx, 22);
    db::UpdateKept(ctx.conn, QStringLiteral("PATIENT_DATA..tbOutPatient"),
                   db::ColumnValues{{QStringLiteral("OPDStatus"), ctx.Text(2)}} + Numbered(ctx, QStringLiteral("ServiceID"), 3) +
                       Numbered(ctx, QStringLiteral("DoctorID"), 8) +
                       db::ColumnValues{{QStringLiteral("AdmDate"), DateArg(ctx, 21)}, {QStringLiteral("DcrDate"), discharge}},
                   QStringLiteral("IDNum = ? AND HospNum = ?"), {idNum, hospNum});
    db::UpdateKept(ctx.conn, QStringLiteral("PATIENT_DATA..tbOutPatientHistory"),
                   Numbered(ctx, QStringLiteral("DiagnosisID"), 13) + db::ColumnValues{{QStringLiteral("Findings"), ctx.Text(18)},
                                                                                      {QStringLiteral("Medications"), ctx.Text(19)},
                                                                                      {QStringLiteral("ChiefComplaints"), ctx.Text(20)}},
                   QStringLiteral("IDNum = ?"), {idNum});
    const QString classification = TextArg(ctx, 23);
    ctx.conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET DcrDate = ?, ERClassification = ?, ReasonofReferral = ?, "
                                    "ReferredTo = ? WHERE IDNum = ? AND HospNum = ?"),
                     {discharge, classification.isEmpty() ? QVariant() : QVariant(classification.toInt()), ctx.Text(24),
                      ctx.Text(25), idNum, hospNum});
}

// (hospital number, visit, user, diet ID, diet, findings, complaints, diet remarks): a pending request to the
// admitting section to admit the visit's patient, made now.
void SaveAdmittingCommunication(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbER_Admitting_Communication "
                                    "(HospNum, OPDIDNum, RecordStatus, RequestDate, DietID, DietName, DietRemarks) "
                                    "VALUES (?, ?, '', GETDATE(), ?, ?, ?)"),
                     {TextArg(ctx, 0), TextArg(ctx, 1), ctx.Text(3), ctx.Text(4), ctx.Text(7)});
}

}  // namespace

void AddERRecordProcedures(db::ProcedureRegistry& registry)
{
    QStringList history;
    for (int i = 1; i <= 27; ++i)
        history << QStringLiteral("@Arg%1").arg(i);
    registry.Add(QStringLiteral("PATIENT_DATA..sp_ER_UpdateOPDHistory"), history, UpdateOPDHistory);
    registry.AddOneStatement(QStringLiteral("PATIENT_DATA..sp_ER_Save_Admitting_Communication"),
                             Params({"@HospNum", "@IDNum", "@UserID", "@DietID", "@DietName", "@Findings", "@ChiefComplaints", "@DietRemarks"}),
                             SaveAdmittingCommunication);
}

}  // namespace server
