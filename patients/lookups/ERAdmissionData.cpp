#include "patients/lookups/ERAdmissionData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/ServerClockHelpers.h"

namespace patients {

db::Recordset AdmissionRequests()
{
    return session::Db().Call(QStringLiteral("Patient_Data..sp_ER_Get_List_Patient_ForAdmission")).rows;
}

std::optional<QString> AdmissionRequestState(const QString& idNum)
{
    const db::Recordset state = session::Db().Open(
        QStringLiteral("Select Isnull(Recordstatus,'') as Status from Patient_data..tbER_Admitting_Communication where OPDIDNum = ?"),
        {idNum});
    if (state.Eof())
        return std::nullopt;
    return state.Text(QStringLiteral("Status")).trimmed();
}

void RevokeAdmissionRequest(const modGlobals::VisitGuard& guard, const QString& hospNum, const QString& user)
{
    const QString& idNum = guard.idNum;
    db::Connection& conn = session::Db();
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, guard);
    conn.Call(QStringLiteral("Patient_Data..sp_ER_RevokeDischarge"), {hospNum, idNum, user});
    modGlobals::RefreshServerDate();
    const QString now = session::App().session.ServerNow.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    conn.Call(QStringLiteral("Patient_Data..sp_ER_UpdateProfile"),
              {hospNum, idNum, user, QStringLiteral("Revoke for admission"), now});
    transaction.Commit();
}

}  // namespace patients
