#include "chart/ordering/RequestStatusData.h"

#include "components/login/CurrentUser.h"
#include "components/visits/WardTasks.h"
#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace chart::data {

db::Recordset Requests(const QString& idNum, const QString& kind)
{
    const session::ProgramState& app = session::App();
    return app.components.NurseRequestList->GetRequests(app.session.CurrentUser->ConnectionString(), idNum, kind);
}

db::Recordset AssessmentStatus(const QString& idNum)
{
    return session::Db().Call(QStringLiteral("STATION..sp_Nurse_Clinical_AssessmentStatus"), {idNum.trimmed(), QStringLiteral("ER")}).rows;
}

void RevokeRequest(const modGlobals::VisitGuard& guard, const QString& requestNum, const QString& user, const QString& reason)
{
    db::Connection& conn = session::Db();
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, guard);
    conn.Call(QStringLiteral("STATION..sp_Nurse_Revoke_Request"), {requestNum.trimmed(), user, reason});
    transaction.Commit();
}

std::optional<QString> AdmittingDiagnosis(const QString& idNum)
{
    db::Recordset rs = session::Db().Open(
        QStringLiteral("SELECT isnull(ADMDiagnosis,'') as ADMDiagnosis FROM Patient_data..tbPatientHistory WHERE Idnum = ?"), {idNum});
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(QStringLiteral("ADMDiagnosis"));
}

bool CountUserStatRequests(const QString& user)
{
    return session::Db()
               .Open(QStringLiteral("Select count(1) Exams from STATION..tbNurse_StatRequest where UserID = ?"), {user})
               .Number(QStringLiteral("Exams")) > 0;
}

void SetPrintGroup(const QString& requestNum, const QString& printGroup)
{
    session::Db().Execute(
        QStringLiteral("UPDATE STATION..TBNURSECOMMUNICATIONFILE SET PRINTGROUP = ? WHERE REQUESTNUM = ? AND REVENUEID = 'LB'"),
        {printGroup, requestNum});
}

QList<modGlobals::SavedBox> RevocationReasonBoxes(const QString& reason)
{
    return {{QStringLiteral("Reason"), QStringLiteral("STATION..tbNurseCommunicationFile"), QStringLiteral("RevokeReason"), reason.trimmed()}};
}

}  // namespace chart::data
