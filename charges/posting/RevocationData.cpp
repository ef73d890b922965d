#include "charges/posting/RevocationData.h"

#include "platform/db/Connection.h"

namespace charges::data {

std::optional<double> RemainingAmount(db::Connection& conn, const QString& IdNum, const QString& itemCode,
                                      const QString& chargeSlip, const QString& revenueId)
{
    const db::Recordset rs = conn.Call(QStringLiteral("PATIENT_DATA..sp_VerifyER_Charges"),
                                       {IdNum.trimmed(), itemCode.trimmed(), chargeSlip.trimmed(), revenueId.trimmed()})
                                 .rows;
    if (rs.Eof())
        return std::nullopt;
    return rs.Number(QStringLiteral("Amount"));
}

}  // namespace charges::data
