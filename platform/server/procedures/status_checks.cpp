// What registration asks about a person before it registers them, and the unpaid-bill warning's log,
// in the embedded hospital server.
#include "platform/server/Procedures.h"

namespace server {

namespace {

// (hospital number): one row whose Amount is what the person still owes on old accounts; NULL when
// billing keeps no old account of theirs.
void ComputePatientsOldAccounts(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT SUM(Balance) AS Amount FROM BILLING..tbOldAccountBalance WHERE HospNum = ?"),
        {TextArg(ctx, 0)});
}

// (hospital number): one row whose Absconded is 1 when the person's last finished visit ended with them
// leaving unseen ("F"; "S" at site BRLO, whose ER classes differ), else 0. A revoked visit does not count.
void CheckIfAbsconded(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT CASE WHEN ISNULL(("
                       "SELECT TOP 1 O.OPDStatus FROM PATIENT_DATA..tbOutPatient O "
                       "WHERE O.HospNum = ? AND O.DcrDate IS NOT NULL AND ISNULL(O.RecordStatus, '') <> 'R' "
                       "ORDER BY O.DcrDate DESC), '') = "
                       "CASE WHEN (SELECT TOP 1 ClientName FROM PATIENT_DATA..tbHospitalInfo) = 'BRLO' THEN 'S' ELSE 'F' END "
                       "THEN 1 ELSE 0 END AS Absconded"),
        {TextArg(ctx, 0)});
}

// (hospital number[, flag]): the person's open ER and out-patient visits, newest first, with the visit's
// ER number (NULL for a visit that is no ER registration). The flag that one site passes asks nothing more
// of this server.
void CheckOPDRegistered(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT O.IDNum AS IdNum, E.ERNum AS ERNum FROM PATIENT_DATA..tbOutPatient O "
                       "LEFT OUTER JOIN PATIENT_DATA..tbERMaster E ON E.IDNum = O.IDNum "
                       "WHERE O.HospNum = ? AND O.DcrDate IS NULL AND ISNULL(O.RecordStatus, '') <> 'R' "
                       "ORDER BY O.AdmDate DESC"),
        {TextArg(ctx, 0)});
}

// (hospital number, employee code): one row of the log of registrations allowed over an unpaid bill,
// stamped with the server's time.
void SaveAdmitWithBalanceLogs(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbAdmitWithBalanceLogs (HospNum, UserID, TransDate) "
                                    "VALUES (?, ?, GETDATE())"),
                     {TextArg(ctx, 0), TextArg(ctx, 1)});
}

}  // namespace

void AddStatusCheckProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_Adm_ComputePatientsOldAccounts"), {QStringLiteral("@HospNum")},
                       ComputePatientsOldAccounts);
    registry.AddReader(QStringLiteral("STATION..CheckIfAbsconded"), {QStringLiteral("@HospNum")}, CheckIfAbsconded);
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_Check_OPDRegistered"),
                       {QStringLiteral("@HospNum"), QStringLiteral("@Flag")}, CheckOPDRegistered);
    registry.AddOneStatement(QStringLiteral("PATIENT_DATA..sp_Adm_SaveAdmitWithBalanceLogs"),
                             {QStringLiteral("@HospNum"), QStringLiteral("@UserID")}, SaveAdmitWithBalanceLogs);
}

}  // namespace server
