// The procedures behind the chart's patient profile and clinical summary: the patient's allergy row, the
// visit's nurse profile, the CF4 condition rows, the previous admissions and the posted medicines.
#include "platform/db/KeptColumns.h"
#include "platform/server/Procedures.h"

namespace server {

namespace {

// (HospNum, codes 1-5, other allergies, codes 6-12): makes the patient's allergy row; the caller has
// deleted the old one in the same transaction.
void SaveAllergy(db::ProcContext& ctx)
{
    db::Params values{TextArg(ctx, 0)};
    for (int i = 1; i <= 5; ++i)
        values << ctx.Text(i).trimmed();
    for (int i = 7; i <= 13; ++i)
        values << ctx.Text(i).trimmed();
    values << ctx.Text(6);
    ctx.conn.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMasterAllergies (Hospnum, AllergyID1, AllergyID2, AllergyID3, "
                                    "AllergyID4, AllergyID5, AllergyID6, AllergyID7, AllergyID8, AllergyID9, AllergyID10, "
                                    "AllergyID11, AllergyID12, Others) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     values);
}

// The columns of the profile's arguments, in their order; the first 29 are the check-list layout's whole
// call, the examination-control layout sends all 46. Argument 25 (the saving user) goes to UserID.
const char* const kProfileColumns[] = {
    "Hospnum", "IDNum", "BriefHistory", "PEskin", "PEheadneck", "PEthorax", "PEabdomen", "PEextremeties", "PElympnodes",
    "PEgenitalia", "PErectal", "PEneurological", "PH1", "PH2", "PH3", "PH4", "PSH1", "PSH2", "PSH3", "FH1", "FH2", "FH3", "FH4",
    "Transdate", "UserID", "Others", "PEOthers", "PastHistory", "PshOthers", "Feeding", "CurrentMedication", "CourseWard",
    "AdmImpression", "GrowthDevHistory", "ImmunizationStatus", "PhysicalExamination", "Smoker", "Alcoholic", "DrugUser",
    "SmokePackYears", "General", "Chest", "Heart", "internal", "Speculum", "PEHEEnt"};
constexpr int kCheckListArguments = 29;
constexpr int kTransdateArgument = 23;

// (29 or 46 values): leaves exactly one nurse-profile row for the visit, holding the values given; the
// columns the shorter form does not send keep what they held.
void SaveProfile(db::ProcContext& ctx)
{
    const int count = ctx.args.size() >= int(std::size(kProfileColumns)) ? int(std::size(kProfileColumns)) : kCheckListArguments;
    const QString hospNum = TextArg(ctx, 0);
    const QString idNum = TextArg(ctx, 1);
    QStringList columns;
    QStringList assignments;
    db::Params values;
    for (int i = 2; i < count; ++i) {
        columns << QLatin1String(kProfileColumns[i]);
        assignments << QLatin1String(kProfileColumns[i]) + QStringLiteral(" = ?");
        values << (i == kTransdateArgument ? DateArg(ctx, i) : QVariant(ctx.Text(i)));
    }
    db::Recordset rows = ctx.conn.Open(QStringLiteral("SELECT rowid FROM STATION..tbNurseProfile WHERE Hospnum = ? AND IDNum = ? ORDER BY rowid"),
                                       {hospNum, idNum});
    if (rows.Eof()) {
        ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurseProfile (Hospnum, IDNum, %1) VALUES (?, ?%2)")
                             .arg(columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(int(columns.size()))),
                         db::Params{hospNum, idNum} + values);
        return;
    }
    const qint64 keep = rows.Value(0).toLongLong();
    ctx.conn.Execute(QStringLiteral("DELETE FROM STATION..tbNurseProfile WHERE Hospnum = ? AND IDNum = ? AND rowid <> ?"), {hospNum, idNum, keep});
    ctx.conn.Execute(QStringLiteral("UPDATE STATION..tbNurseProfile SET %1 WHERE rowid = ?").arg(assignments.join(QStringLiteral(", "))),
                     values << keep);
}

// (IdNum, category, area, finding, index, checked, text, remarks): one condition row of the visit. The
// area, finding and text are the program's own columns: written where the hospital's file has them.
void SavePatientCondition(db::ProcContext& ctx)
{
    db::InsertKept(ctx.conn, QStringLiteral("PATIENT_DATA..tbPatientConditions"),
                   {{QStringLiteral("IDNum"), TextArg(ctx, 0)},
                    {QStringLiteral("AreaCat"), ctx.Text(1)},
                    {QStringLiteral("AreaName"), ctx.Text(2)},
                    {QStringLiteral("Condition"), ctx.Text(3)},
                    {QStringLiteral("ConditionIdx"), ctx.Text(4)},
                    {QStringLiteral("IsChecked"), IntArg(ctx, 5)},
                    {QStringLiteral("ConditionText"), ctx.Text(6)},
                    {QStringLiteral("Remarks"), ctx.Text(7)}});
}

// (HospNum): the patient's admissions, newest first, with the family, past and social history texts of
// their nurse profiles and their final diagnoses.
void PreviousAdmissionRetrieve(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT P.AdmDate AS AdmDate, N.Others AS Others, N.PastHistory AS PastHistory, "
                                                   "N.PshOthers AS PshOthers, H.FinalDiagnosis AS FinalDiagnosis "
                                                   "FROM PATIENT_DATA..tbPatient P "
                                                   "LEFT JOIN STATION..tbNurseProfile N ON N.IDNum = P.IDNum AND N.Hospnum = P.HospNum "
                                                   "LEFT JOIN PATIENT_DATA..tbPatientHistory H ON H.IDNum = P.IDNum "
                                                   "WHERE P.HospNum = ? ORDER BY P.AdmDate DESC"),
                                    {TextArg(ctx, 0)});
}

// (IdNum): the medicines issued to the visit or admission, oldest first.
void GetPostedMedicines(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT sc.TransDate AS TransDate, sc.ItemId AS ItemID, sc.Quantity AS Quantity "
                                                   "FROM INVENTORY..tbInvStockcard sc WHERE sc.IDNum = ? "
                                                   "ORDER BY sc.SequenceNumber"),
                                    {TextArg(ctx, 0)});
}

}  // namespace

void AddNurseProfileProcedures(db::ProcedureRegistry& registry)
{
    QStringList allergy{QStringLiteral("@HospNum")};
    for (int i = 1; i <= 13; ++i)
        allergy << QStringLiteral("@Value%1").arg(i);
    registry.AddOneStatement(QStringLiteral("STATION..Nurse_Save_Allergy"), allergy, SaveAllergy);
    QStringList profile;
    for (const char* column : kProfileColumns)
        profile << QStringLiteral("@") + QLatin1String(column);
    registry.Add(QStringLiteral("STATION..Nurse_Save_Profile"), profile, SaveProfile);
    registry.AddOneStatement(QStringLiteral("STATION..SavePatientCondition"),
                             {QStringLiteral("@IdNum"), QStringLiteral("@AreaCat"), QStringLiteral("@AreaName"), QStringLiteral("@Condition"),
                              QStringLiteral("@Index"), QStringLiteral("@Checked"), QStringLiteral("@Text"), QStringLiteral("@Remarks")},
                             SavePatientCondition);
    registry.AddReader(QStringLiteral("PATIENT_DATA..PreviousAdmissionRetrieve"), {QStringLiteral("@HospNum")}, PreviousAdmissionRetrieve);
    registry.AddReader(QStringLiteral("STATION..Nurse_GetPostedMedicines"), {QStringLiteral("@IdNum")}, GetPostedMedicines);
}

}  // namespace server
