// The ER patient index's list of a person's ER visits, in the embedded hospital server.
#include "platform/server/Procedures.h"
#include "platform/server/procedures/ListColumns.h"

namespace server {

namespace {

// (hospital number): the person's ER visits, newest first; the third column is the visit's IdNum.
void PatientIndex(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT ") + DateTimeColumn(QStringLiteral("O.AdmDate")) +
            QStringLiteral(" AS [Adm. Date], E.ERNum AS [ER #], O.IDNum AS [Adm. #], ISNULL(") +
            DateTimeColumn(QStringLiteral("O.DcrDate")) +
            QStringLiteral(", '') AS [Disch. Date], "
            "CASE ISNULL(O.OPDStatus, '') WHEN 'E' THEN 'CONSULTATION' WHEN 'D' THEN 'DEAD ON ARRIVAL' "
            "WHEN 'A' THEN 'FOR ADMISSION' WHEN 'M' THEN 'AGAINST ADVICE' WHEN 'F' THEN 'ABSCONDED' "
            "WHEN 'T' THEN 'REFERRED' WHEN 'X' THEN 'DIED' ELSE '' END AS [Disposition], "
            "ISNULL(H.ChiefComplaints, '') AS [Chief Complaint], ") +
            DoctorNameColumn(QStringLiteral("D")) +
            QStringLiteral(" AS [Attending Physician], "
            "CASE WHEN ISNULL(O.RecordStatus, '') = 'R' THEN 'REVOKED' ELSE '' END AS [Status] "
            "FROM PATIENT_DATA..tbOutPatient O "
            "INNER JOIN PATIENT_DATA..tbERMaster E ON E.IDNum = O.IDNum "
            "LEFT OUTER JOIN PATIENT_DATA..tbOutPatientHistory H ON H.IDNum = O.IDNum "
            "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = O.DoctorID1 "
            "WHERE O.HospNum = ? ORDER BY O.AdmDate DESC"),
        {TextArg(ctx, 0)});
}

}  // namespace

void AddPatientIndexProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_ER_PatientIndex"), {QStringLiteral("@HospNum")}, PatientIndex);
}

}  // namespace server
