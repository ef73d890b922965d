// Patients sent from the outpatient department to the ER, in the embedded hospital server.
#include "platform/server/Procedures.h"
#include "platform/server/procedures/ListColumns.h"

namespace server {

namespace {

// The referrals still waiting, oldest first. The second column is the hospital number and the third the
// out-patient visit's IdNum.
void WaitingReferrals(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT R.ReferralID AS [Ref. #], R.HospNum AS [Hospital #], R.OPDIDNum AS [OPD Adm. #], ") +
        FullNameColumn(QStringLiteral("M")) + QStringLiteral(" AS [Patient Name], ISNULL(S.Service, '') AS [Clinic], ") +
        DoctorNameColumn(QStringLiteral("D")) + QStringLiteral(" AS [Referred By], ISNULL(R.Reason, '') AS [Reason], ") +
        DateTimeColumn(QStringLiteral("R.ReferralDate")) + QStringLiteral(" AS [Date Referred] "
        "FROM STATION..tbOPDToERReferral R "
        "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = R.HospNum "
        "LEFT OUTER JOIN PATIENT_DATA..tbOutPatient O ON O.IDNum = R.OPDIDNum "
        "LEFT OUTER JOIN BUILD_FILE..tbCoService S ON S.ServiceID = O.ServiceID1 "
        "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = R.ReferredBy "
        "WHERE ISNULL(R.Status, '') = '' ORDER BY R.ReferralDate, R.ReferralID"));
}

// (hospital number, out-patient visit IdNum, ER visit IdNum, code): code '0' marks the referral
// registered as that ER visit, '1' puts a referral whose ER visit was revoked back on the waiting list,
// '2' revokes the referral; every call is kept as a transfer record.
void SaveTransfer(db::ProcContext& ctx)
{
    const QString hospNum = TextArg(ctx, 0);
    const QString opdIdNum = TextArg(ctx, 1);
    const QString erIdNum = TextArg(ctx, 2);
    const QString code = TextArg(ctx, 3);
    if (code == QLatin1String("0"))
        ctx.conn.Execute(QStringLiteral("UPDATE STATION..tbOPDToERReferral SET Status = 'A', ERIDNum = ? "
                                        "WHERE HospNum = ? AND OPDIDNum = ? AND ISNULL(Status, '') = ''"),
                         {erIdNum, hospNum, opdIdNum});
    else if (code == QLatin1String("1"))
        ctx.conn.Execute(QStringLiteral("UPDATE STATION..tbOPDToERReferral SET Status = '', ERIDNum = NULL "
                                        "WHERE HospNum = ? AND ERIDNum = ? AND Status = 'A'"),
                         {hospNum, erIdNum});
    else if (code == QLatin1String("2"))
        ctx.conn.Execute(QStringLiteral("UPDATE STATION..tbOPDToERReferral SET Status = 'R' "
                                        "WHERE HospNum = ? AND OPDIDNum = ? AND ISNULL(Status, '') = ''"),
                         {hospNum, opdIdNum});
    ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbTransferfromOPDtoER (HospNum, OPDIDNum, ERIDNum, Code, TransDate) "
                                    "VALUES (?, ?, ?, ?, GETDATE())"),
                     {hospNum, opdIdNum, erIdNum, code});
}

}  // namespace

void AddOPDCommunicationProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_Get_Patient_ForERAdmissionFromOPD"), {}, WaitingReferrals);
    registry.Add(QStringLiteral("STATION..sp_Nurse_SaveTo_tbTransferfromOPDtoER"),
                 {QStringLiteral("@HospNum"), QStringLiteral("@OPDIDNum"), QStringLiteral("@ERIDNum"), QStringLiteral("@Code")},
                 SaveTransfer);
}

}  // namespace server
