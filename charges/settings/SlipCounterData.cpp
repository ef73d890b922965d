#include "charges/settings/SlipCounterData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace charges::data {

std::optional<QString> ChargeSlipCounter()
{
    const db::Recordset rs = session::Db().Open(QStringLiteral("SELECT ChargeSlip FROM PATIENT_DATA..tbERChargeSlip"));
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(QStringLiteral("ChargeSlip")).trimmed();
}

}  // namespace charges::data
