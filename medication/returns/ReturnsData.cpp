#include "medication/returns/ReturnsData.h"

#include "charges/posting/SlipLineHeld.h"
#include "medication/returns/ReturnRules.h"
#include "platform/db/Connection.h"
#include "session/shared/database/SchemaHelpers.h"

namespace medication::returns {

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
                          charges::data::OpenReturnRequest(),
                      {idNum, chargeSlip, itemCode})
                .Eof();
}

int CommunicationParamCount(db::Connection& conn)
{
    return modGlobals::ProcedureParamCount(conn, QStringLiteral("STATION"), QStringLiteral("sp_Nurse_Save_CreditMemo_CommunicationFile"));
}

}  // namespace medication::returns
