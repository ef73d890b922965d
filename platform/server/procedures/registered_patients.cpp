// The lists of registered ER patients and of a person's past ER consultations, in the embedded hospital
// server.
#include "platform/db/KeptColumns.h"
#include "platform/server/Procedures.h"
#include "platform/server/procedures/ListColumns.h"

namespace server {

namespace {

// (patient type, '0' current or '1' previous registrations, last name, hospital number, admission number):
// the ER visits that are open ('0') or discharged ('1'), revoked ones left out, newest first, narrowed by
// the last name's start, the hospital number and the admission number when given. Only the ER and
// out-patient type 'O' has such visits; any other type lists none. The billing date is empty where the
// hospital's file does not keep it.
void RegisteredPatients(db::ProcContext& ctx)
{
    const bool previous = TextArg(ctx, 1) == QLatin1String("1");
    const QString type = TextArg(ctx, 0);
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT O.HospNum AS [Hospital #], O.IDNum AS [Admission #], ") + FullNameColumn(QStringLiteral("M")) +
            QStringLiteral(" AS [Patient Name], ") + DateTimeColumn(QStringLiteral("O.AdmDate")) +
            QStringLiteral(" AS [Admission Date], ISNULL(") + DateTimeColumn(QStringLiteral("O.DcrDate")) +
            QStringLiteral(", '') AS [Discharged Date], ISNULL(CONVERT(VARCHAR(10), ") +
            db::KeptOr(ctx.conn, QStringLiteral("PATIENT_DATA..tbOutPatient"), QStringLiteral("BillingDate"), QStringLiteral("NULL"),
                       QStringLiteral("O")) +
            QStringLiteral(", 101), '') AS [Billing Date] "
            "FROM PATIENT_DATA..tbOutPatient O "
            "INNER JOIN PATIENT_DATA..tbERMaster E ON E.IDNum = O.IDNum "
            "INNER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = O.HospNum "
            "WHERE ? = 'O' AND ISNULL(O.RecordStatus, '') <> 'R' "
            "AND ((? = 0 AND O.DcrDate IS NULL) OR (? = 1 AND O.DcrDate IS NOT NULL)) "
            "AND ISNULL(M.LastName, '') LIKE ? + '%' AND (? = '' OR O.HospNum = ?) AND (? = '' OR O.IDNum = ?) "
            "ORDER BY O.AdmDate DESC"),
        {type, int(previous), int(previous), TextArg(ctx, 2), TextArg(ctx, 3), TextArg(ctx, 3),
         TextArg(ctx, 4), TextArg(ctx, 4)});
}

// (hospital number): the person's ER consultations that were not revoked, newest first; the first column
// is the consultation's admission number.
void PastConsultations(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT O.IDNum AS [ADM Number], E.ERNum AS [ER Number], ") + DateTimeColumn(QStringLiteral("O.AdmDate")) +
            QStringLiteral(" AS [Consultation Date], ISNULL(S.Service, '') AS [Service], ") + DoctorNameColumn(QStringLiteral("D")) +
            QStringLiteral(" AS [Doctor's Name] "
            "FROM PATIENT_DATA..tbOutPatient O "
            "INNER JOIN PATIENT_DATA..tbERMaster E ON E.IDNum = O.IDNum "
            "LEFT OUTER JOIN BUILD_FILE..tbCoService S ON S.ServiceID = O.ServiceID1 "
            "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = O.DoctorID1 "
            "WHERE O.HospNum = ? AND ISNULL(O.RecordStatus, '') <> 'R' ORDER BY O.AdmDate DESC"),
        {TextArg(ctx, 0)});
}

}  // namespace

void AddRegisteredPatientProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_Get_ER_PatientList"),
                       {QStringLiteral("@PatientType"), QStringLiteral("@Previous"), QStringLiteral("@LastName"),
                  QStringLiteral("@HospNum"), QStringLiteral("@IDNum")},
                 RegisteredPatients);
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_Get_ERPastConsultation"), {QStringLiteral("@HospNum")},
                       PastConsultations);
}

}  // namespace server
