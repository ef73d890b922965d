#include "medication/WardRequestSave.h"

#include "platform/db/Connection.h"
#include "session/checks/ValueConversions.h"
#include "session/shared/database/NurseRequests.h"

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

QString FrequencyText(const QString& typedDosage)
{
    QString text = typedDosage;
    return text.replace(QLatin1Char('\''), QLatin1Char('`'));
}

namespace {

// The typed dosage of the request just written, on its request and its log-book row.
void WriteFrequency(db::Connection& conn, const WardRequestInput& in, const WardRequestLine& line, const QString& requestNum)
{
    const db::Params params{FrequencyText(line.typedDosage), requestNum, in.idNum.trimmed(), line.code.trimmed()};
    conn.Execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET Frequency = ? WHERE RequestNum = ? AND IDNum = ? AND ItemID = ?"),
                 params);
    conn.Execute(QStringLiteral("UPDATE STATION..tbNurseLogBook SET Frequency = ? WHERE RequestNum = ? AND IDNum = ? AND ItemID = ?"),
                 params);
}

}  // namespace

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
    modGlobals::GuardVisit(conn, in.guard);
    result.now = conn.ServerNow();
    for (const WardRequestLine& line : in.lines) {
        const QString requestNum =
            modGlobals::AppendNurseLogBook(conn, LogBookValues(in, line, result.now), in.idNum, in.revenueId, line.code.trimmed());
        result.requestNums << requestNum;
        if (in.typedDosageAsFrequency)
            WriteFrequency(conn, in, line, requestNum);
        if (TakesBillAdjustment(in))
            conn.Call(QStringLiteral("Station..sp_Nurse_Append_tbBillAdjustInfo"), BillAdjustValues(in, line, requestNum));
    }
    transaction.Commit();
    return result;
}

QList<modGlobals::SavedBox> WardRequestBoxes(const std::vector<WardRequestLine>& lines)
{
    QList<modGlobals::SavedBox> boxes;
    for (const WardRequestLine& line : lines)
        boxes.append({QStringLiteral("Remarks"), QStringLiteral("STATION..tbNurseCommunicationFile"), QStringLiteral("Remarks"), line.remarks});
    return boxes;
}

}  // namespace medication
