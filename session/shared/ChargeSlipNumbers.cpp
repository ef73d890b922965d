#include "session/shared/ChargeSlipNumbers.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace modGlobals {

QString DrawChargeSlipNumber(db::Connection& conn)
{
    db::Transaction transaction(conn);
    // A charge under an empty slip number could never be found on a slip again: no counter, no charge.
    if (conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERChargeSlip SET ChargeSlip = ChargeSlip + 1")) == 0)
        throw db::DbError(QStringLiteral("The charge-slip counter (PATIENT_DATA..tbERChargeSlip) has no row: "
                                         "no charge slip number can be drawn."));
    const db::Recordset counter = conn.Open(QStringLiteral("SELECT ChargeSlip - 1 AS Drawn FROM PATIENT_DATA..tbERChargeSlip"));
    const QString number = QStringLiteral("C") + counter.Text(QStringLiteral("Drawn")).trimmed() + QStringLiteral("T");
    transaction.Commit();
    return number;
}

}  // namespace modGlobals
