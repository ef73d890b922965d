#include "medication/returns/ReturnsData.h"

#include "medication/returns/ReturnRules.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "session/shared/database/SchemaHelpers.h"

namespace medication::returns {

namespace {

const QString kOpenRequest = QStringLiteral("ISNULL(RecordStatus, '') = '' AND isPosted IS NULL");

}  // namespace

QString GetActualAmount(db::Connection& conn, const QString& chargeSlip, const QString& itemCode)
{
    const db::Recordset rs = conn.Call(QStringLiteral("INVENTORY..Pharma_GetActualAmount"), {chargeSlip, itemCode}).rows;
    if (rs.Eof())
        return QStringLiteral("0");
    return FormatPattern(rs.Number(QStringLiteral("Amount")), QStringLiteral("##########.##"));
}

bool HasPendingReturnRequest(db::Connection& conn, const QString& idNum, const QString& chargeSlip, const QString& itemCode)
{
    // A row the pharmacy has posted (a direct return's among them) is no longer open.
    return !conn.Open(QStringLiteral("SELECT TOP 1 1 FROM INVENTORY..TBPHARMACOMMUNICATION WHERE IDNUM = ? AND ChargeSlip = ? AND ItemID = ? AND ") +
                          kOpenRequest,
                      {idNum, chargeSlip, itemCode})
                .Eof();
}

SlipLineState ReadSlipLine(db::Connection& conn, const QString& idNum, const QString& chargeSlip, const QString& itemCode)
{
    // Where the open requests keep no quantity asked back, only what the stock card holds is counted.
    const QString asked = db::ServerHasColumn(conn, QStringLiteral("INVENTORY..TBPHARMACOMMUNICATION"), QStringLiteral("QtyReturned"))
                              ? QStringLiteral("SUM(QtyReturned)")
                              : QStringLiteral("0");
    const db::Recordset rs = conn.Open(
        QStringLiteral("SELECT C.Held, R.Pending, R.Asked FROM "
                       "(SELECT SUM(CASE WHEN ISNULL(TransType, '') = 'C' THEN -ABS(Quantity) ELSE Quantity END) AS Held "
                       "FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND RefNum = ? AND ItemId = ?) C CROSS JOIN "
                       "(SELECT COUNT(*) AS Pending, %1 AS Asked FROM INVENTORY..TBPHARMACOMMUNICATION "
                       "WHERE IDNum = ? AND ChargeSlip = ? AND ItemID = ? AND ").arg(asked) + kOpenRequest + QStringLiteral(") R"),
        {idNum, chargeSlip, itemCode, idNum, chargeSlip, itemCode});
    return {rs.Number(QStringLiteral("Held")) - rs.Number(QStringLiteral("Asked")), rs.Number(QStringLiteral("Pending")) > 0};
}

int CommunicationParamCount(db::Connection& conn)
{
    return modGlobals::ProcedureParamCount(conn, QStringLiteral("STATION"), QStringLiteral("sp_Nurse_Save_CreditMemo_CommunicationFile"));
}

}  // namespace medication::returns
