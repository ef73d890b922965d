#include "session/shared/database/NurseRequests.h"

#include "platform/db/Connection.h"

namespace modGlobals {

QString AppendNurseLogBook(db::Connection& conn, const QVariantList& arguments, const QString& idNum, const QString& revenueId,
                           const QString& itemId)
{
    const db::Recordset made = conn.Call(QStringLiteral("STATION..Nurse_AppendNurseLogBook"), arguments).rows;
    const QString answered =
        !made.Eof() && made.HasField(QStringLiteral("RequestNum")) ? made.Text(QStringLiteral("RequestNum")).trimmed() : QString();
    if (!answered.isEmpty())
        return answered;
    // A hospital may hold the number as text: the longer number is the newer, so "100" comes before "99".
    const db::Recordset found = conn.Open(QStringLiteral("SELECT TOP 1 RequestNum FROM STATION..tbNurseCommunicationFile "
                                                         "WHERE IDNum = ? AND RevenueID = ? AND ItemID = ? AND ISNULL(RecordStatus, '') = '' "
                                                         "ORDER BY LEN(RequestNum) DESC, RequestNum DESC"),
                                          {idNum.trimmed(), revenueId, itemId});
    return found.Eof() ? QString() : found.Text(0).trimmed();
}

}  // namespace modGlobals
