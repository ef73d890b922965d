// The master patient file's procedures of the embedded hospital server.
#include "platform/db/ProcedureMarks.h"
#include "platform/server/Procedures.h"

namespace server {

namespace {

// () -> one row, HospNum: a hospital number no person has, drawn inside the caller's transaction so
// that a rolled-back registration gives its number back. Numbers already on file (typed old numbers,
// persons another module added) are passed over.
void GetNewHospNum(db::ProcContext& ctx)
{
    for (;;) {
        const QString candidate = QString::number(NextCounter(ctx.conn, QStringLiteral("HOSPNUM")));
        if (ctx.conn.Open(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), {candidate}).Eof()) {
            ctx.result.rows = db::Recordset({QStringLiteral("HospNum")}, {{candidate}});
            return;
        }
    }
}

}  // namespace

void AddPatientMasterProcedures(db::ProcedureRegistry& registry)
{
    // Drawn while a person is added, whose save rolls its whole transaction back when it fails; a caller
    // that would go on regardless finds its transaction ended, so a moved counter is never kept alone.
    registry.Add(QStringLiteral("PATIENT_DATA..sp_adm_GetNewHospNum"), {}, db::CallersRollBackWhole{GetNewHospNum});
}

}  // namespace server
