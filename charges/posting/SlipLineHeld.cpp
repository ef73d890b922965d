#include "charges/posting/SlipLineHeld.h"

#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"

namespace charges::data {

QString OpenReturnRequest()
{
    return QStringLiteral("ISNULL(RecordStatus, '') = '' AND isPosted IS NULL");
}

SlipLineState ReadSlipLine(db::Connection& conn, const QString& idNum, const QString& chargeSlip, const QString& itemCode)
{
    // Where the open requests keep no quantity asked back, only what the stock card holds is counted.
    const QString asked = db::ServerHasColumn(conn, QStringLiteral("INVENTORY..TBPHARMACOMMUNICATION"), QStringLiteral("QtyReturned"))
                              ? QStringLiteral("SUM(QtyReturned)")
                              : QStringLiteral("0");
    const db::Recordset rs = conn.Open(
        QStringLiteral("SELECT C.Held, C.Returned, R.Pending, R.Asked FROM "
                       "(SELECT SUM(CASE WHEN ISNULL(TransType, '') = 'C' THEN -ABS(Quantity) ELSE Quantity END) AS Held, "
                       "SUM(CASE WHEN ISNULL(TransType, '') = 'C' THEN ABS(Quantity) ELSE 0 END) AS Returned "
                       "FROM INVENTORY..tbInvStockcard WITH (UPDLOCK, HOLDLOCK) WHERE IDNum = ? AND RefNum = ? AND ItemId = ?) C CROSS JOIN "
                       "(SELECT COUNT(*) AS Pending, %1 AS Asked FROM INVENTORY..TBPHARMACOMMUNICATION WITH (UPDLOCK, HOLDLOCK) "
                       "WHERE IDNum = ? AND ChargeSlip = ? AND ItemID = ? AND %2) R")
            .arg(asked, OpenReturnRequest()),
        {idNum, chargeSlip, itemCode, idNum, chargeSlip, itemCode});
    const double askedBack = rs.Number(QStringLiteral("Asked"));
    return {rs.Number(QStringLiteral("Held")) - askedBack, rs.Number(QStringLiteral("Returned")), askedBack,
            rs.Number(QStringLiteral("Pending")) > 0};
}

}  // namespace charges::data
