#include "medication/returns/PendingReturnsData.h"

#include "platform/db/Connection.h"
#include "session/shared/database/StationLog.h"

namespace medication::returns {

namespace {

// The log line's words ahead of the reason.
QString LogLineBefore(const RequestRevocation& revocation)
{
    return QStringLiteral("REVOKED POST RETURN REQUEST:") + revocation.chargeSlip + QLatin1Char(':') + revocation.itemCode +
           QLatin1Char(':') + revocation.creditMemo + QLatin1Char(':');
}

}  // namespace

db::Recordset LoadPendingReturnedItems(db::Connection& conn, const QString& idNum)
{
    return conn.Call(QStringLiteral("STATION..LoadPendingReturnedItems"), {idNum}).rows;
}

bool RevokeReturnRequest(db::Connection& conn, const RequestRevocation& revocation)
{
    db::Transaction transaction(conn);
    // Only a request still open is revoked: the list may be older than the table.
    const int revoked = conn.Execute(QStringLiteral("UPDATE INVENTORY..TBPHARMACOMMUNICATION SET RecordStatus = 'R' "
                                                    "WHERE IDNum = ? AND ChargeSlip = ? AND ItemID = ? AND CreditMemo = ? "
                                                    "AND ISNULL(RecordStatus, '') = '' AND isPosted IS NULL"),
                                     {revocation.idNum, revocation.chargeSlip, revocation.itemCode, revocation.creditMemo});
    if (revoked == 0)
        return false;
    modGlobals::WriteStationLogRow(conn, revocation.idNum, LogLineBefore(revocation) + revocation.remarks, revocation.user,
                                   revocation.station);
    transaction.Commit();
    return true;
}

QList<modGlobals::SavedBox> RevocationReasonBoxes(const RequestRevocation& revocation)
{
    return {{QStringLiteral("Reason"), QStringLiteral("STATION..tbStationLogs"), QStringLiteral("Remarks"), revocation.remarks,
             LogLineBefore(revocation).size()}};
}

}  // namespace medication::returns
