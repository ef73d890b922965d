// The ER patient index's list of a person's ER visits, in the embedded hospital server.
#include "platform/server/Procedures.h"
#include "platform/server/procedures/ListColumns.h"

namespace server {

namespace {

// What the visit was brought in for, as one text: the descriptions of the complaints picked from the
// catalogue (a code the catalogue no longer knows shows as itself), then the complaint as typed, each
// part after ", " and empty parts left out.
QString ChiefComplaintsColumn()
{
    QString parts;
    for (const char* code : {"1", "2", "3"})
        parts += QStringLiteral("CASE WHEN ISNULL(H.ChiefComplaintID%1, '') = '' THEN '' "
                                "ELSE ', ' + ISNULL(C%1.ChiefComplaint, H.ChiefComplaintID%1) END + ")
                     .arg(QLatin1String(code));
    return QStringLiteral("SUBSTRING(") + parts +
           QStringLiteral("CASE WHEN LTRIM(RTRIM(ISNULL(H.ChiefComplaints, ''))) = '' THEN '' "
                          "ELSE ', ' + H.ChiefComplaints END, 3, 1000)");
}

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
            "WHEN 'T' THEN 'REFERRED' WHEN 'X' THEN 'DIED' ELSE '' END AS [Disposition], ") +
            ChiefComplaintsColumn() + QStringLiteral(" AS [Chief Complaint], ") +
            DoctorNameColumn(QStringLiteral("D")) +
            QStringLiteral(" AS [Attending Physician], "
            "CASE WHEN ISNULL(O.RecordStatus, '') = 'R' THEN 'REVOKED' ELSE '' END AS [Status] "
            "FROM PATIENT_DATA..tbOutPatient O "
            "INNER JOIN PATIENT_DATA..tbERMaster E ON E.IDNum = O.IDNum "
            "LEFT OUTER JOIN PATIENT_DATA..tbOutPatientHistory H ON H.IDNum = O.IDNum "
            "LEFT OUTER JOIN BUILD_FILE..tbCoChiefComplaint C1 ON C1.ChiefComplaintID = H.ChiefComplaintID1 "
            "LEFT OUTER JOIN BUILD_FILE..tbCoChiefComplaint C2 ON C2.ChiefComplaintID = H.ChiefComplaintID2 "
            "LEFT OUTER JOIN BUILD_FILE..tbCoChiefComplaint C3 ON C3.ChiefComplaintID = H.ChiefComplaintID3 "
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
