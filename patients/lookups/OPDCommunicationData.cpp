#include "patients/lookups/OPDCommunicationData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace patients {

db::Recordset WaitingOPDReferrals()
{
    return session::Db().Call(QStringLiteral("STATION..sp_Nurse_Get_Patient_ForERAdmissionFromOPD")).rows;
}

void RevokeOPDReferral(const QString& hospNum, const QString& opdIdNum)
{
    db::Connection& conn = session::Db();
    db::Transaction transaction(conn);
    conn.Call(QStringLiteral("STATION..sp_Nurse_SaveTo_tbTransferfromOPDtoER"), {hospNum, opdIdNum, QString(), QStringLiteral("2")});
    transaction.Commit();
}

}  // namespace patients
