#include "medication/WardRequestSave.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "session/checks/ValueConversions.h"

namespace medication {

namespace {

QString MdyTime(const QDateTime& when)
{
    return when.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
}

}  // namespace

QVariantList LogBookValues(const WardRequestInput& in, const WardRequestLine& line, const QDateTime& now)
{
    const QString blank = QStringLiteral(" ");
    const QString zero = QStringLiteral("0");
    return {in.hospNum,       in.idNum,         in.patientType, line.code,         line.amount,
            line.quantity,    line.dosage,      blank,          MdyTime(now),      in.revenueId,
            in.doctorCode,    blank,            in.user,        line.remarks,      line.description,
            in.stationCode,   line.stat,        line.flag18,    zero,              zero,
            zero,             0,                in.doctorName};
}

QVariantList BillAdjustValues(const WardRequestInput& in, const WardRequestLine& line, const QString& requestNum)
{
    using modGlobals::checks::LeadingNumber;
    return {in.idNum.trimmed(),
            in.revenueId,
            line.code.trimmed(),
            LeadingNumber(line.amount.trimmed()),
            in.supervisor.trimmed(),
            LeadingNumber(line.quantity.trimmed()),
            requestNum.trimmed(),
            in.validationRemarks.trimmed() + QStringLiteral(" Note: By pass Cash Basis Condition For STAT Request.")};
}

bool TakesBillAdjustment(const WardRequestInput& in)
{
    if (in.supervisor.trimmed().isEmpty())
        return false;
    return !in.adjustmentNeedsRemarks || !in.validationRemarks.trimmed().isEmpty();
}

WardRequestResult SaveWardRequests(db::Connection& conn, const WardRequestInput& in)
{
    WardRequestResult result;
    db::Transaction transaction(conn);
    result.now = conn.ServerNow();
    for (const WardRequestLine& line : in.lines) {
        // The adjustment goes with the request this call made, never with an older open one of the same item.
        const db::Recordset made = conn.Call(QStringLiteral("STATION..Nurse_AppendNurseLogBook"), LogBookValues(in, line, result.now)).rows;
        const QString requestNum = made.Eof() ? QString() : made.Text(QStringLiteral("RequestNum")).trimmed();
        if (requestNum.isEmpty())
            throw db::DbError(QStringLiteral("The server gave the request of %1 no number.").arg(line.code.trimmed()));
        result.requestNums << requestNum;
        if (TakesBillAdjustment(in))
            conn.Call(QStringLiteral("Station..sp_Nurse_Append_tbBillAdjustInfo"), BillAdjustValues(in, line, requestNum));
    }
    transaction.Commit();
    return result;
}

}  // namespace medication
