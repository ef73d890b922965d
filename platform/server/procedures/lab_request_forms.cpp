// LABORATORY procedures of the cytology and surgical pathology request forms: the control number of a
// form kind, and the two forms' saves.
#include "platform/db/DbError.h"
#include "platform/server/Procedures.h"

namespace server {

namespace {

// (form kind '0' cytology, '1' surgical pathology): the next control number of the kind, "CY-000001" or
// "SP-000001", drawn inside the caller's transaction.
void GenerateControlNumber(db::ProcContext& ctx)
{
    const QString kind = TextArg(ctx, 0);
    if (kind != QLatin1String("0") && kind != QLatin1String("1"))
        throw db::DbError(QStringLiteral("Unknown request form kind."));
    if (ctx.conn.Execute(QStringLiteral("UPDATE LABORATORY..tbLabRequestFormCounter SET LastNumber = LastNumber + 1 WHERE FormKind = ?"), {kind}) == 0)
        ctx.conn.Execute(QStringLiteral("INSERT INTO LABORATORY..tbLabRequestFormCounter (FormKind, LastNumber) VALUES (?, 1)"), {kind});
    const int number = ctx.conn.Open(QStringLiteral("SELECT LastNumber FROM LABORATORY..tbLabRequestFormCounter WHERE FormKind = ?"), {kind}).Text(0).toInt();
    const QString prefix = kind == QLatin1String("0") ? QStringLiteral("CY-") : QStringLiteral("SP-");
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT ? AS CNumber"), {prefix + QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0'))});
}

// IdNum, HospNum, control number, room, specimen, history, x-ray findings, impression, remarks.
void SaveCytology(db::ProcContext& ctx)
{
    QVariantList values;
    for (int i = 0; i < 9; ++i)
        values << ctx.Text(i);
    ctx.conn.Execute(QStringLiteral("INSERT INTO LABORATORY..tbLabRequestForm_Cytology (IDNum, HospNum, ControlNum, RoomID, Specimen, History, "
                                    "XRayFindings, Impression, Remarks, TransDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE())"),
                     values);
}

// The option, IdNum, HospNum, control number, room and the nine texts of the form.
void SaveSurgical(db::ProcContext& ctx)
{
    QVariantList values;
    for (int i = 0; i < 14; ++i)
        values << ctx.Text(i);
    ctx.conn.Execute(QStringLiteral("INSERT INTO LABORATORY..tbLabRequestForm_Surgical (FormOption, IDNum, HospNum, ControlNum, RoomID, Tissue, "
                                    "OperationType, OperationFindings, PreviousOperations, PreviousRadiation, MenstrualHistory, "
                                    "PastDiseases, ClinicalDiagnosis, Questions, TransDate) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE())"),
                     values);
}

}  // namespace

void AddLabRequestFormProcedures(db::ProcedureRegistry& registry)
{
    registry.Add(QStringLiteral("LABORATORY..Lab_RequestForm_GenerateControlNumber"), {QStringLiteral("@FormKind")}, GenerateControlNumber);
    registry.AddOneStatement(QStringLiteral("LABORATORY..Lab_RequestForm_Cytology_SaveRequest"), NumberedParams(9), SaveCytology);
    registry.AddOneStatement(QStringLiteral("LABORATORY..Lab_RequestForm_Surgical_SaveRequest"), NumberedParams(14), SaveSurgical);
}

}  // namespace server
