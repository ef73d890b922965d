#include "session/shared/ChargeSlipNumbers.h"

#include "platform/db/Connection.h"

namespace modGlobals {

QString DrawChargeSlipNumber(db::Connection& conn)
{
    db::Transaction transaction(conn);
    if (conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERChargeSlip SET ChargeSlip = ChargeSlip + 1")) == 0)
        return QString();
    const db::Recordset counter = conn.Open(QStringLiteral("SELECT ChargeSlip - 1 AS Drawn FROM PATIENT_DATA..tbERChargeSlip"));
    const QString number = QStringLiteral("C") + counter.Text(QStringLiteral("Drawn")).trimmed() + QStringLiteral("T");
    transaction.Commit();
    return number;
}

}  // namespace modGlobals
