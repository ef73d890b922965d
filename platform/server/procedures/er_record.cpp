// The ER record's disposition and the request to admit a patient for admission, in the embedded hospital
// server.
#include "platform/server/Procedures.h"

namespace server {

namespace {

// The 27 values of the ER record save: the disposition into the visit (tbOutPatient), its history
// (tbOutPatientHistory) and its ER register entry (tbERMaster), as the ER record's loader reads them back.
// Value 23, the discharge, is "Null" for none.
void UpdateOPDHistory(db::ProcContext& ctx)
{
    const QString hospNum = TextArg(ctx, 0);
    const QString idNum = TextArg(ctx, 1);
    const bool noDischarge = TextArg(ctx, 22).compare(QLatin1String("Null"), Qt::CaseInsensitive) == 0 || TextArg(ctx, 22).isEmpty();
    const QVariant discharge = noDischarge ? QVariant(QMetaType::fromType<QDateTime>()) : DateArg(ctx, 22);
    db::Params visit{ctx.Text(2)};
    for (int i = 3; i <= 12; ++i)
        visit.append(ctx.Text(i));
    visit << DateArg(ctx, 21) << discharge << idNum << hospNum;
    ctx.conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET OPDStatus = ?, ServiceID1 = ?, ServiceID2 = ?, "
                                    "ServiceID3 = ?, ServiceID4 = ?, ServiceID5 = ?, DoctorID1 = ?, DoctorID2 = ?, DoctorID3 = ?, "
                                    "DoctorID4 = ?, DoctorID5 = ?, AdmDate = ?, DcrDate = ? WHERE IDNum = ? AND HospNum = ?"),
                     visit);
    db::Params history;
    for (int i = 13; i <= 20; ++i)
        history.append(ctx.Text(i));
    history << idNum;
    ctx.conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET DiagnosisID1 = ?, DiagnosisID2 = ?, "
                                    "DiagnosisID3 = ?, DiagnosisID4 = ?, DiagnosisID5 = ?, Findings = ?, Medications = ?, "
                                    "ChiefComplaints = ? WHERE IDNum = ?"),
                     history);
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
