#include "charges/ApprovalNumbers.h"

#include "platform/db/Connection.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/StationLog.h"

namespace charges {

VisitLoa ReadVisitLoa(const QString& HospNum, const QString& IdNum)
{
    db::Recordset rs = session::Db().Open(
        QStringLiteral("select isnull(LOANum, '') as LOA, isnull(HMOApprovalNum, '') as HMOApprovalNum "
                       "from PATIENT_DATA..tbOutPatient WHERE hospnum = ? and idnum = ?"),
        {HospNum, IdNum});
    if (rs.Eof())
        return {};
    return {rs.Text(QStringLiteral("LOA")), rs.Text(QStringLiteral("HMOApprovalNum"))};
}

void SaveVisitLoa(const QString& HospNum, const QString& IdNum, const VisitLoa& loa, const QString& user)
{
    db::Connection& conn = session::Db();
    db::Transaction transaction(conn);
    conn.Execute(QStringLiteral("UPDATE Patient_Data..tbOutPatient SET LOANum = ?, HMOApprovalNum = ? "
                                "WHERE HospNum = ? AND IDNum = ?"),
                 {loa.LOANum, loa.HMOApprovalNum, HospNum, IdNum});
    modGlobals::WriteStationLog(IdNum, QStringLiteral("Update HMO ApprovalNum:") + loa.HMOApprovalNum, user.trimmed(),
                                QStringLiteral("ER"));
    modGlobals::WriteStationLog(IdNum, QStringLiteral("Update HMO LOA Num:") + loa.LOANum, user.trimmed(), QStringLiteral("ER"));
    transaction.Commit();
}

namespace {

QString StoredApprovalNumber(const QString& IdNum)
{
    db::Recordset rs = session::Db().Open(
        QStringLiteral(" select isnull(HMOApprovalNum,'') as ApprovalNo from Patient_Data..tbOutPatient Where IDNum = ?"), {IdNum});
    return rs.Eof() ? QString() : rs.Text(QStringLiteral("ApprovalNo"));
}

}  // namespace

QString GetApprovalNumber(const QString& IdNum)
{
    QString number;
    modGlobals::Trap([&] { number = StoredApprovalNumber(IdNum); });
    return number;
}

bool AskApprovalNumber(const QString& IdNum, QString& approvalNumber)
{
    if (!modGlobals::Trap([&] { approvalNumber = StoredApprovalNumber(IdNum); }))
        return false;
    approvalNumber = ui::InputBox(nullptr, QString(), QStringLiteral("Approval Number"), approvalNumber);
    if (!approvalNumber.trimmed().isEmpty())
        return true;
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
               QStringLiteral("Please enter 'Approval Number' and click ok for verification."));
    return false;
}

}  // namespace charges
