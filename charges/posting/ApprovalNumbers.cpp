#include "charges/posting/ApprovalNumbers.h"

#include "platform/db/Connection.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/StationLog.h"

namespace charges {

namespace {
const QString kApprovalLogLine = QStringLiteral("Update HMO ApprovalNum:");
const QString kLoaLogLine = QStringLiteral("Update HMO LOA Num:");
}  // namespace

QList<modGlobals::SavedBox> LoaBoxes(const VisitLoa& loa, const QString& loaCaption, const QString& approvalCaption)
{
    const QString visit = QStringLiteral("PATIENT_DATA..tbOutPatient"), log = QStringLiteral("STATION..tbStationLogs");
    QList<modGlobals::SavedBox> boxes;
    if (!loaCaption.isEmpty())
        boxes << modGlobals::SavedBox{loaCaption, visit, QStringLiteral("LOANum"), loa.LOANum}
              << modGlobals::SavedBox{loaCaption, log, QStringLiteral("Remarks"), loa.LOANum, kLoaLogLine.size()};
    if (!approvalCaption.isEmpty())
        boxes << modGlobals::SavedBox{approvalCaption, visit, QStringLiteral("HMOApprovalNum"), loa.HMOApprovalNum}
              << modGlobals::SavedBox{approvalCaption, log, QStringLiteral("Remarks"), loa.HMOApprovalNum, kApprovalLogLine.size()};
    return boxes;
}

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

void SaveVisitLoa(const QString& HospNum, const QString& IdNum, const VisitLoa& loa, const QString& user,
                  const modGlobals::VisitGuard& guard)
{
    db::Connection& conn = session::Db();
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, guard);
    conn.Execute(QStringLiteral("UPDATE Patient_Data..tbOutPatient SET LOANum = ?, HMOApprovalNum = ? "
                                "WHERE HospNum = ? AND IDNum = ?"),
                 {loa.LOANum, loa.HMOApprovalNum, HospNum, IdNum});
    const QString station = session::App().session.StationCode;
    modGlobals::WriteStationLogRow(conn, IdNum, kApprovalLogLine + loa.HMOApprovalNum, user.trimmed(), station);
    modGlobals::WriteStationLogRow(conn, IdNum, kLoaLogLine + loa.LOANum, user.trimmed(), station);
    transaction.Commit();
}

QString StoredApprovalNumber(const QString& IdNum)
{
    db::Recordset rs = session::Db().Open(
        QStringLiteral(" select isnull(HMOApprovalNum,'') as ApprovalNo from Patient_Data..tbOutPatient Where IDNum = ?"), {IdNum});
    return rs.Eof() ? QString() : rs.Text(QStringLiteral("ApprovalNo"));
}

QString GetApprovalNumber(const QString& IdNum)
{
    QString number;
    modGlobals::Trap([&] { number = StoredApprovalNumber(IdNum); });
    return number;
}

void WriteApprovalNumber(db::Connection& conn, const QString& IdNum, const QString& approvalNumber, const QString& user)
{
    conn.Execute(QStringLiteral("UPDATE Patient_Data..tbOutPatient SET HMOApprovalNum = ? WHERE IDNum = ?"), {approvalNumber, IdNum});
    // Logged under the ER station, whichever station saves, as the LOA window logs it.
    modGlobals::WriteStationLogRow(conn, IdNum, kApprovalLogLine + approvalNumber, user.trimmed(),
                                   QStringLiteral("ER"));
}

}  // namespace charges
