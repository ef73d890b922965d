// STATION procedures of the discharge instruction sheet: the stored sheet with the patient's facts, its
// write, the visit's take-home medicines and its home care plan.
#include "platform/db/Dates.h"
#include "platform/db/KeptColumns.h"
#include "platform/server/Procedures.h"
#include "platform/server/procedures/ListColumns.h"

namespace server {

namespace {

// (IdNum): the visit's stored sheet, at most one row, with the patient's civil status, sex, age, the visit's
// doctor and final diagnosis beside it.
void GetDischargeSheet(db::ProcContext& ctx)
{
    const QString idNum = TextArg(ctx, 0);
    const db::Recordset rows = ctx.conn.Open(
        QStringLiteral("SELECT TOP 1 ISNULL(CS.CivilStatus, '') AS CivilStatus, ISNULL(M.Sex, '') AS Sex, '' AS Age, ") +
            DoctorNameColumn(QStringLiteral("D")) +
            QStringLiteral(" AS Physician, ISNULL(N.FinalDiagnosis, ISNULL(H.AdmDiagnosis, '')) AS FinalDiagnosis, "
                           "ISNULL(S.Instructions, '') AS Instructions, ISNULL(S.Medications, '') AS Medications, "
                           "ISNULL(S.CheckUpTo, '') AS CheckUpTo, ISNULL(S.CheckUpInOn, '') AS CheckUpInOn, S.TransNum, "
                           "ISNULL(S.Diet, '') AS Diet, M.BirthDate "
                           "FROM STATION..tbNurseDischargeInstructions S "
                           "LEFT OUTER JOIN PATIENT_DATA..tbOutPatient V ON V.IDNum = S.IDNum "
                           "LEFT OUTER JOIN PATIENT_DATA..tbPatient A ON A.IDNum = S.IDNum "
                           "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = ISNULL(V.HospNum, A.HospNum) "
                           "LEFT OUTER JOIN BUILD_FILE..tbCoCivilStatus CS ON CS.CivilStatusID = M.CivilStatusID "
                           "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = ISNULL(V.DoctorID2, A.AttendingDr1) "
                           "LEFT OUTER JOIN STATION..tbNurseDischargeNotice N ON N.IDNUM = S.IDNum "
                           "LEFT OUTER JOIN PATIENT_DATA..tbPatientHistory H ON H.IDNum = S.IDNum "
                           "WHERE S.IDNum = ? ORDER BY S.TransNum DESC"),
        {idNum});
    // Ages are whole years by the calendar, on the server's day.
    const QDate today = ctx.conn.ServerNow().date();
    ctx.result.rows = rows.WithColumn(2, [&](const db::Recordset& row) -> QVariant {
        const QDateTime birth = row.Date(QStringLiteral("BirthDate"));
        return birth.isValid() ? QString::number(db::dates::WholeYears(birth.date(), today)) : QString();
    });
}

// (IdNum): the same sheet as its ten columns, from the civil status to the TransNum, for the form that keeps
// no diet.
void GetNurseDischargeSheet(db::ProcContext& ctx)
{
    GetDischargeSheet(ctx);
    static const QStringList columns{"CivilStatus",  "Sex",         "Age",       "Physician",   "FinalDiagnosis",
                                     "Instructions", "Medications", "CheckUpTo", "CheckUpInOn", "TransNum"};
    QList<QVariantList> rows;
    for (db::Recordset sheet = ctx.result.rows; !sheet.Eof(); sheet.MoveNext()) {
        QVariantList row;
        for (const QString& column : columns)
            row << sheet.Value(column);
        rows << row;
    }
    ctx.result.rows = db::Recordset(columns, rows);
}

// (IdNum, instructions, medicines, user, user again, follow-up doctor, follow-up date text, changed, TransNum
// [, diet]): a new sheet for TransNum 0, numbered after the last; otherwise the sheet of that number. The
// nine-value call leaves the diet as it is. A hospital's file may hold no more of a sheet than its visit,
// instructions and medicines: the rest is written where the file keeps it, and a file without the sheets'
// numbers keeps one sheet a visit, found by the visit alone.
void UpdateDischargeSheet(db::ProcContext& ctx)
{
    const QString sheet = QStringLiteral("STATION..tbNurseDischargeInstructions");
    const QString idNum = TextArg(ctx, 0);
    const int transNum = IntArg(ctx, 8);
    const bool withDiet = ctx.args.size() > 9;
    const QVariant diet = withDiet ? QVariant(ctx.Text(9).isNull() ? QStringLiteral("") : ctx.Text(9)) : QVariant();
    const db::ColumnValues texts{{QStringLiteral("Instructions"), ctx.Text(1)},
                                 {QStringLiteral("Medications"), ctx.Text(2)},
                                 {QStringLiteral("CheckUpTo"), TextArg(ctx, 5)},
                                 {QStringLiteral("CheckUpInOn"), ctx.Text(6)}};
    const bool numbered = db::KeepsColumn(ctx.conn, sheet, QStringLiteral("TransNum"));
    const bool update = numbered ? transNum != 0
                                 : !ctx.conn.Open(QStringLiteral("SELECT 1 FROM %1 WHERE IDNum = ?").arg(sheet), {idNum}).Eof();
    if (update) {
        const db::ColumnValues diets = withDiet ? db::ColumnValues{{QStringLiteral("Diet"), diet}} : db::ColumnValues{};
        db::UpdateKept(ctx.conn, sheet,
                       texts + db::ColumnValues{{QStringLiteral("UpdatedBy"), TextArg(ctx, 4)}, {QStringLiteral("UpdateDate"), ctx.conn.ServerNow()}} +
                           diets,
                       numbered ? QStringLiteral("IDNum = ? AND TransNum = ?") : QStringLiteral("IDNum = ?"),
                       numbered ? db::Params{idNum, transNum} : db::Params{idNum});
        return;
    }
    const QVariant next =
        numbered ? QVariant(ctx.conn.Open(QStringLiteral("SELECT ISNULL(MAX(TransNum), 0) + 1 FROM %1").arg(sheet)).Int(0)) : QVariant();
    db::InsertKept(ctx.conn, sheet,
                   texts + db::ColumnValues{{QStringLiteral("IDNum"), idNum},
                                            {QStringLiteral("TransNum"), next},
                                            {QStringLiteral("UserID"), TextArg(ctx, 3)},
                                            {QStringLiteral("TransDate"), ctx.conn.ServerNow()},
                                            {QStringLiteral("Diet"), withDiet ? diet : QVariant(QStringLiteral(""))}});
}

// (IdNum): the visit's take-home medicines in the grid's order: drug, dose, frequency code, duration, the
// three time marks and the remarks.
void LoadNurseMedications(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT ISNULL(Drug, '') AS Drug, ISNULL(Dose, '') AS Dose, ISNULL(Frequency, '') AS Frequency, "
                       "ISNULL(Duration, '') AS Duration, ISNULL(TimeA, '') AS TimeA, ISNULL(TimeB, '') AS TimeB, "
                       "ISNULL(TimeC, '') AS TimeC, ISNULL(Remarks, '') AS Remarks "
                       "FROM STATION..tbNurseDischargeMedications WHERE IDNum = ?"),
        {TextArg(ctx, 0)});
}

// (IdNum): the visit's home care plan, at most one row, with the template's description and the
// follow-up doctor.
void RetrieveHomeCarePlan(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT TOP 1 ISNULL(P.Activitylevel, '') AS Activitylevel, ISNULL(P.dietinstruction, '') AS dietinstruction, "
                       "ISNULL(P.consideration, '') AS consideration, ISNULL(P.whattoobserve, '') AS whattoobserve, "
                       "ISNULL(P.treatment, '') AS treatment, ISNULL(P.receivedby, '') AS receivedby, "
                       "ISNULL(P.guardianname, '') AS guardianname, ISNULL(P.DischargeNurse, '') AS DischargeNurse, P.docdate, "
                       "P.receiveddate, ISNULL(P.descriptionid, '') AS descriptionid, ISNULL(T.Description, '') AS Description, "
                       "ISNULL(P.DocName, '') AS DocName "
                       "FROM STATION..tbNurseHomeCarePlan P "
                       "LEFT OUTER JOIN STATION..tbHCPInterpretation T ON T.Code = P.descriptionid "
                       "WHERE P.IDNum = ?"),
        {TextArg(ctx, 0)});
}

// (IdNum, name, age, order date, activity level, diet, treatment, what to observe, considerations, template
// code, follow-up doctor, follow-up date, received by, received date, guardian, discharge nurse, user): the
// visit keeps one plan, replaced by every save.
void SaveHomeCarePlan(db::ProcContext& ctx)
{
    const QString idNum = TextArg(ctx, 0);
    ctx.conn.Execute(QStringLiteral("DELETE FROM STATION..tbNurseHomeCarePlan WHERE IDNum = ?"), {idNum});
    ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurseHomeCarePlan (IDNum, PatientName, Age, OrderDate, Activitylevel, "
                                    "dietinstruction, treatment, whattoobserve, consideration, descriptionid, DocName, docdate, receivedby, "
                                    "receiveddate, guardianname, DischargeNurse, UserID, TransDate) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE())"),
                     {idNum, ctx.Text(1), ctx.Text(2), DateArg(ctx, 3), ctx.Text(4), ctx.Text(5), ctx.Text(6), ctx.Text(7), ctx.Text(8),
                      TextArg(ctx, 9), ctx.Text(10), DateArg(ctx, 11), ctx.Text(12), DateArg(ctx, 13), ctx.Text(14), ctx.Text(15),
                      TextArg(ctx, 16)});
}

// (activity level, diet, treatment, what to observe, considerations, title, status, user, code, station): a
// new template for an empty code, its code the next number drawn in the caller's transaction; otherwise
// the template of that code.
void BuildHCP(db::ProcContext& ctx)
{
    const db::Params texts{ctx.Text(0), ctx.Text(1), ctx.Text(2), ctx.Text(3), ctx.Text(4), ctx.Text(5), IntArg(ctx, 6)};
    QString code = TextArg(ctx, 8);
    if (code.isEmpty()) {
        int last = 0;
        for (db::Recordset rs = ctx.conn.Open(QStringLiteral("SELECT Code FROM STATION..tbHCPInterpretation")); !rs.Eof(); rs.MoveNext())
            last = qMax(last, rs.Text(0).trimmed().toInt());
        code = QString::number(last + 1);
        ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbHCPInterpretation (ActivityLevel, DietInstruction, Treatment, WhatToObserve, "
                                        "Consideration, Description, Status, Code, StationID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         texts + db::Params{code, TextArg(ctx, 9)});
        return;
    }
    ctx.conn.Execute(QStringLiteral("UPDATE STATION..tbHCPInterpretation SET ActivityLevel = ?, DietInstruction = ?, Treatment = ?, "
                                    "WhatToObserve = ?, Consideration = ?, Description = ?, Status = ? WHERE Code = ?"),
                     texts + db::Params{code});
}

}  // namespace

void AddDischargeInstructionProcedures(db::ProcedureRegistry& registry)
{
    const QStringList idNum{QStringLiteral("@IdNum")};
    registry.AddReader(QStringLiteral("STATION..sp_ER_Get_DischargeInstructions_MedicationsSheet"), idNum, GetDischargeSheet);
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_Get_DischargeInstructions_MedicationsSheet"), idNum, GetNurseDischargeSheet);
    registry.Add(QStringLiteral("STATION..sp_Nurse_Update_DischargeInstructions_MedicationsSheet"),
                 Params({"@IdNum", "@Instructions", "@Medications", "@UserID", "@UpdatedBy", "@CheckUpTo", "@CheckUpInOn",
                         "@IsChanged", "@TransNum", "@Diet"}),
                 UpdateDischargeSheet);
    registry.AddReader(QStringLiteral("STATION..LoadNurseMedications"), idNum, LoadNurseMedications);
    registry.AddReader(QStringLiteral("STATION..NurseHomeCarePlan_Retrieve"), idNum, RetrieveHomeCarePlan);
    registry.Add(QStringLiteral("STATION..Save_Nurse_HomeCarePlan"),
                 Params({"@IdNum", "@PatientName", "@Age", "@OrderDate", "@ActivityLevel", "@DietInstruction", "@Treatment",
                         "@WhatToObserve", "@Consideration", "@DescriptionID", "@DocName", "@DocDate", "@ReceivedBy", "@ReceivedDate",
                         "@GuardianName", "@DischargeNurse", "@UserID"}),
                 SaveHomeCarePlan);
    registry.Add(QStringLiteral("STATION..BuildHCP"),
                 Params({"@ActivityLevel", "@DietInstruction", "@Treatment", "@WhatToObserve", "@Consideration", "@Description",
                         "@Status", "@UserID", "@Code", "@StationID"}),
                 BuildHCP);
}

}  // namespace server
