// The patient class and admission type look-ups of the code pick lists, in the embedded hospital server.
// Each lists the description first and the code second, under the names Description and Code.
#include "platform/server/Procedures.h"

namespace server {

namespace {

// (key): the active patient classes whose code is the key or whose name begins with it.
void PatientClass(db::ProcContext& ctx)
{
    const QString key = TextArg(ctx, 0);
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT Classification AS Description, ClassCode AS Code "
                                                   "FROM BUILD_FILE..tbcoPatientClass "
                                                   "WHERE ISNULL(STATUS, 1) = 1 AND (ClassCode = ? OR Classification LIKE ? + '%') "
                                                   "ORDER BY Classification"),
                                    {key, key});
}

// (key): the active admission types whose code is the key or whose name begins with it.
void AdmissionType(db::ProcContext& ctx)
{
    const QString key = TextArg(ctx, 0);
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT AdmissionType AS Description, AdmissionTypeID AS Code "
                                                   "FROM BUILD_FILE..tbCoAdmissionType "
                                                   "WHERE ISNULL(Status, '1') = '1' AND (AdmissionTypeID = ? OR AdmissionType LIKE ? + '%') "
                                                   "ORDER BY AdmissionType"),
                                    {key, key});
}

}  // namespace

void AddCodeLookupProcedures(db::ProcedureRegistry& registry)
{
    registry.Add(QStringLiteral("PATIENT_DATA..sp_Adm_PatientClass"), {QStringLiteral("@Key")}, PatientClass);
    registry.Add(QStringLiteral("PATIENT_DATA..sp_Adm_SearchAdmissionType"), {QStringLiteral("@Key")}, AdmissionType);
}

}  // namespace server
