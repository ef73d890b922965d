#include "er_record/discharge/DischargeData.h"

#include "platform/db/Connection.h"

namespace er_record::data {

db::Recordset DischargeNotices(db::Connection& conn)
{
    return conn.Call(QStringLiteral("PATIENT_DATA..spER_LoadDischargeNotice")).rows;
}

db::Recordset DischargeNoticePatient(db::Connection& conn, const QString& idNum)
{
    return conn.Call(QStringLiteral("PATIENT_DATA..spER_LoadDischargeNoticePatient"), {idNum}).rows;
}

NoticeState DischargeNoticeState(db::Connection& conn, const QString& idNum)
{
    // The notice as the clearance window reads it: where notices and clearances are kept is the server's.
    const db::Recordset notice = DischargeNoticePatient(conn, idNum);
    if (notice.Eof())
        return NoticeState::None;
    return notice.Value(QStringLiteral("ClearDate")).isNull() ? NoticeState::Open : NoticeState::Cleared;
}

void ClearPatientForDischarge(db::Connection& conn, const QString& idNum, const QString& user, const QString& remarks)
{
    conn.Call(QStringLiteral("PATIENT_DATA..spER_ClearPatientForDischarge"), {idNum, user, remarks});
}

bool IsERVisitDischarged(db::Connection& conn, const QString& idNum)
{
    return !conn.Open(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbERMaster WHERE IDNum = ? AND DcrDate IS NOT NULL"), {idNum}).Eof();
}

bool ERVisitExists(db::Connection& conn, const QString& idNum)
{
    return !conn.Open(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbERMaster WHERE IDNum = ?"), {idNum}).Eof();
}

bool IsAdmittedFromVisit(db::Connection& conn, const QString& idNum, const QString& hospNum)
{
    return !conn.Open(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbPatient WHERE OPDIDNum = ? AND HospNum = ?"), {idNum, hospNum}).Eof();
}

void RevokeDischarge(db::Connection& conn, const QString& hospNum, const QString& idNum)
{
    conn.Call(QStringLiteral("PATIENT_DATA..sp_ER_RevokeDischarge"), {hospNum, idNum});
}

void RecordProfileEvent(db::Connection& conn, const QString& hospNum, const QString& idNum, const QString& user,
                        const QString& event, const QString& when)
{
    conn.Call(QStringLiteral("PATIENT_DATA..sp_ER_UpdateProfile"), {hospNum, idNum, user, event, when});
}

std::optional<QString> DischargeOrderStatus(db::Connection& conn, const QString& idNum)
{
    const db::Recordset order = conn.Call(QStringLiteral("STATION..Nurse_CheckDischargeNotice"), {idNum}).rows;
    if (order.Eof())
        return std::nullopt;
    return order.Text(QStringLiteral("RecordStatus")).trimmed();
}

bool HasPendingStationRequests(db::Connection& conn, const QString& idNum)
{
    return !conn.Call(QStringLiteral("STATION..List_PendingRequest"), {idNum}).rows.Eof();
}

void TransferRoom(db::Connection& conn, const QString& idNum, const QString& room, const QString& when, const QString& user,
                  double rate)
{
    conn.Call(QStringLiteral("PATIENT_DATA..sp_Adm_RoomTransfer"), {idNum, room, when, user, rate, QStringLiteral("0")});
}

}  // namespace er_record::data
