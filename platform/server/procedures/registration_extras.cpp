// The registration's extras on the embedded hospital server: the person's further master data, and the
// site panel of trauma, seafarer and special-patient data.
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
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT M.CellNum, M.Email, M.Household, M.SpouseEmail, M.SpouseEMPName, M.SpouseEMPAddress, "
                       "M.SpouseEMPTelNum, M.SpouseEMPFax, M.EmployerFax, M.EmployerEmail, M.Position, M.Insurance, "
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
    ctx.conn.Execute(
        QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET CellNum = ?, Email = ?, Position = ?, EmploymentType = ?, "
                       "EmploymentLocation = ?, EmployerFax = ?, EmployerEmail = ?, SpouseEMPName = ?, SpouseEMPAddress = ?, "
                       "SpouseEMPTelNum = ?, SpouseEMPFax = ?, SpouseEmail = ?, Insurance = ?, Household = ? "
                       "WHERE HospNum = ?"),
        {Plain(ctx, 1), Plain(ctx, 2), Plain(ctx, 3), IntArg(ctx, 4), TextArg(ctx, 5), Plain(ctx, 6), Plain(ctx, 7),
         Plain(ctx, 8), Plain(ctx, 9), Plain(ctx, 10), Plain(ctx, 11), Plain(ctx, 12), Plain(ctx, 14), Plain(ctx, 15),
         hospNum});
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
