// The registration's extras on the embedded hospital server: the person's further master data, and the
// site panel of trauma, seafarer and special-patient data.
#include "platform/db/KeptColumns.h"
#include "platform/db/ProcedureMarks.h"
#include "platform/server/Procedures.h"

namespace server {

namespace {

// A text argument as it was sent; a NULL or missing one is an empty text.
QString Plain(const db::CallContext& ctx, int index)
{
    const QString text = ctx.Text(index);
    return text.isNull() ? QStringLiteral("") : text;
}

// (hospital number): one row of the person's further master data, or none for a person not on file.
void GetOtherMasterInfo(db::ProcContext& ctx)
{
    // The mobile, e-mail, household and position are the program's own columns: read where the file keeps them.
    const QString master = QStringLiteral("PATIENT_DATA..tbMaster");
    const auto kept = [&](const char* column) {
        return db::KeptOr(ctx.conn, master, QLatin1String(column), QStringLiteral("NULL"), QStringLiteral("M")) + QStringLiteral(" AS ") +
               QLatin1String(column);
    };
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT ") + kept("CellNum") + QStringLiteral(", ") + kept("Email") + QStringLiteral(", ") + kept("Household") +
        QStringLiteral(", M.SpouseEmail, M.SpouseEMPName, M.SpouseEMPAddress, "
                       "M.SpouseEMPTelNum, M.SpouseEMPFax, M.EmployerFax, M.EmployerEmail, ") +
        kept("Position") +
        QStringLiteral(", M.Insurance, "
                       "M.SeniorCitizenID, M.EmbarkedDate, M.DisEmbarkedDate, M2.Philhealth, M.EmploymentLocation, "
                       "M.EmploymentType "
                       "FROM PATIENT_DATA..tbMaster M LEFT OUTER JOIN PATIENT_DATA..tbMaster2 M2 ON M2.HospNum = M.HospNum "
                       "WHERE M.HospNum = ?"),
        {TextArg(ctx, 0)});
}

// (hospital number, mobile, e-mail, position, employment type, location, employer's fax and e-mail, the
// spouse's employer, address, telephone and fax, the spouse's e-mail, PhilHealth answer, insurance,
// household): stores what sp_Get_Other_Master_Info gives back. The PhilHealth answer lives in tbMaster2,
// where the chart reads it; a person without that row gets one, so the answer is not lost.
void UpdateOtherMasterInfo(db::ProcContext& ctx)
{
    const QString hospNum = TextArg(ctx, 0);
    // The mobile, e-mail, position and household are the program's own columns: written where the file keeps them.
    db::UpdateKept(ctx.conn, QStringLiteral("PATIENT_DATA..tbMaster"),
                   {{QStringLiteral("CellNum"), Plain(ctx, 1)},
                    {QStringLiteral("Email"), Plain(ctx, 2)},
                    {QStringLiteral("Position"), Plain(ctx, 3)},
                    {QStringLiteral("EmploymentType"), IntArg(ctx, 4)},
                    {QStringLiteral("EmploymentLocation"), TextArg(ctx, 5)},
                    {QStringLiteral("EmployerFax"), Plain(ctx, 6)},
                    {QStringLiteral("EmployerEmail"), Plain(ctx, 7)},
                    {QStringLiteral("SpouseEMPName"), Plain(ctx, 8)},
                    {QStringLiteral("SpouseEMPAddress"), Plain(ctx, 9)},
                    {QStringLiteral("SpouseEMPTelNum"), Plain(ctx, 10)},
                    {QStringLiteral("SpouseEMPFax"), Plain(ctx, 11)},
                    {QStringLiteral("SpouseEmail"), Plain(ctx, 12)},
                    {QStringLiteral("Insurance"), Plain(ctx, 14)},
                    {QStringLiteral("Household"), Plain(ctx, 15)}},
                   QStringLiteral("HospNum = ?"), {hospNum});
    const QString philhealth = TextArg(ctx, 13);
    const QVariant answer = philhealth.isEmpty() ? QVariant() : QVariant(philhealth);
    if (ctx.conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster2 SET Philhealth = ? WHERE HospNum = ?"),
                         {answer, hospNum}) == 0 &&
        !philhealth.isEmpty()) {
        ctx.conn.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster2 (HospNum, Philhealth) "
                                        "SELECT HospNum, ? FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"),
                         {answer, hospNum});
    }
}

// The 32 values of the site panel, in the order the registration sends them: the person (1), the visit
// (2), trauma (3-6), medico-legal (7), disembarked and embarked (8, 9), vessel (10), condition on arrival
// (11), responses (12, 13), bed (14), seafarer (15), action slip (16), special patients (17-25),
// expiration (26), ER classification (27), old or new (28), PEME (29), repatriated (30), manning agency
// (31), and one unused (32). The classification and the old/new letter are the visit's own, which the
// registration's ER master procedure already keeps; they are not stored twice.
void SaveAdditionalInformation(db::ProcContext& ctx)
{
    const QString hospNum = TextArg(ctx, 0);
    const QString idNum = TextArg(ctx, 1);
    ctx.conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET NOI = ?, TOI = ?, POI = ?, DOI = ?, "
                                    "hasMedicoLegal = ?, ArrivalCondition = ?, VerbalStimuli = ?, PainfulStimuli = ? "
                                    "WHERE IDNum = ?"),
                     {Plain(ctx, 2), Plain(ctx, 3), Plain(ctx, 4), Plain(ctx, 5), IntArg(ctx, 6), IntArg(ctx, 10),
                      IntArg(ctx, 11) != 0, IntArg(ctx, 12) != 0, idNum});
    ctx.conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET DisEmbarkedDate = ?, EmbarkedDate = ?, "
                                    "CurrentVessel = ?, ManningAgency = ? WHERE HospNum = ?"),
                     {DateArg(ctx, 7), DateArg(ctx, 8), Plain(ctx, 9), Plain(ctx, 30), hospNum});
    ctx.conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET BedNumber = ?, SeaFarer = ? WHERE IDNum = ?"),
                     {Plain(ctx, 13), Plain(ctx, 14), idNum});
    ctx.conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET ActionSlipNum = ?, IsHemodialysis = ?, IsChemo = ?, "
                                    "isOMP = ?, DOTS = ?, isDiabet = ?, isCPClearance = ?, isRehab = ?, IsRadiotherapy = ?, "
                                    "isHomeCare = ?, ExpirationDate = ?, isPEME = ?, isREPAT = ? WHERE IDNum = ?"),
                     {Plain(ctx, 15), IntArg(ctx, 16), IntArg(ctx, 17), IntArg(ctx, 18), IntArg(ctx, 19), IntArg(ctx, 20),
                      IntArg(ctx, 21), IntArg(ctx, 22), IntArg(ctx, 23), IntArg(ctx, 24), DateArg(ctx, 25),
                      IntArg(ctx, 28), IntArg(ctx, 29), idNum});
}

}  // namespace

void AddRegistrationExtrasProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_Get_Other_Master_Info"), {QStringLiteral("@HospNum")}, GetOtherMasterInfo);
    // Called only by the registration save, which rolls its whole transaction back when any step fails.
    registry.Add(QStringLiteral("PATIENT_DATA..sp_Update_Other_Master_Info"),
                 Params({"@HospNum", "@CellNum", "@Email", "@Position", "@EmploymentType", "@EmploymentLocation",
                         "@EmployerFax", "@EmployerEmail", "@SpouseEMPName", "@SpouseEMPAddress", "@SpouseEMPTelNum",
                         "@SpouseEMPFax", "@SpouseEmail", "@Philhealth", "@Insurance", "@Household"}),
                 db::CallersRollBackWhole{UpdateOtherMasterInfo});
    QStringList additional = Params({"@HospNum", "@IDNum", "@NOI", "@TOI", "@POI", "@DOI", "@MedicoLegal",
                                     "@DisEmbarkedDate", "@EmbarkedDate", "@VesselName", "@ArrivalCondition",
                                     "@VerbalStimuli", "@PainfulStimuli", "@BedNumber", "@SeaFarer", "@ActionSlipNum"});
    additional += Params({"@IsHemodialysis", "@IsChemo", "@isOMP", "@DOTS", "@isDiabet", "@isCPClearance", "@isRehab",
                          "@IsRadiotherapy", "@isHomeCare", "@ExpirationDate", "@ERClassification", "@OPDType", "@isPEME",
                          "@isREPAT", "@ManningAgency", "@Unused"});
    registry.Add(QStringLiteral("PATIENT_DATA..SaveAdditionalInformation"), additional, SaveAdditionalInformation);
}

}  // namespace server
