// Registration's procedures of the embedded hospital server.
#include "platform/server/Procedures.h"

namespace server {

namespace {

// (hospital number): the person's dependents, name then birth date written mm/dd/yyyy, in the order
// they were stored.
void GetMasterDependents(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT DependentName AS Name, CONVERT(VARCHAR(10), BirthDate, 101) AS BirthDate "
                       "FROM PATIENT_DATA..tbMasterDependent WHERE SeqNum = ? ORDER BY rowid"),
        {TextArg(ctx, 0)});
}

}  // namespace

void AddRegistrationProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_ER_Get_Master_Dependents"), {QStringLiteral("@HospNum")},
                       GetMasterDependents);
}

}  // namespace server
