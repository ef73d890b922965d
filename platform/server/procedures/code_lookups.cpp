// The patient class and admission type look-ups of the code pick lists, in the embedded hospital server.
// Each lists the description first and the code second, under the names Description and Code.
#include "platform/server/Procedures.h"

namespace server {

namespace {

// (key): the active rows of the catalogue whose code is the key or whose name begins with it; the
// statement gives the catalogue's columns, names and active test.
void LookUpCodes(db::ProcContext& ctx, const QString& statement)
{
    const QString key = TextArg(ctx, 0);
    ctx.result.rows = ctx.conn.Open(statement, {key, key});
}

void PatientClass(db::ProcContext& ctx)
{
    LookUpCodes(ctx, QStringLiteral("SELECT Classification AS Description, ClassCode AS Code FROM BUILD_FILE..tbcoPatientClass "
                                    "WHERE ISNULL(STATUS, 1) = 1 AND (ClassCode = ? OR Classification LIKE ? + '%') "
                                    "ORDER BY Classification"));
}

void AdmissionType(db::ProcContext& ctx)
{
    LookUpCodes(ctx, QStringLiteral("SELECT AdmissionType AS Description, AdmissionTypeID AS Code FROM BUILD_FILE..tbCoAdmissionType "
                                    "WHERE ISNULL(Status, '1') = '1' AND (AdmissionTypeID = ? OR AdmissionType LIKE ? + '%') "
                                    "ORDER BY AdmissionType"));
}

}  // namespace

void AddCodeLookupProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_Adm_PatientClass"), {QStringLiteral("@Key")}, PatientClass);
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_Adm_SearchAdmissionType"), {QStringLiteral("@Key")}, AdmissionType);
}

}  // namespace server
