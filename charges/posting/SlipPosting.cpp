#include "charges/posting/SlipPosting.h"

#include <QSet>

#include "charges/posting/ApprovalNumbers.h"
#include "charges/posting/SlipSaveData.h"
#include "platform/db/Connection.h"
#include "session/checks/ValueConversions.h"
#include "session/core/Errors.h"
#include "session/shared/TextHelpers.h"

namespace charges {

namespace {

double Number(const QString& cell)
{
    return modGlobals::checks::LeadingNumber(cell.trimmed());
}

// A quantity or amount as it is stored: one decimal number, or the line is refused before anything is
// written (read by its leading number, "1,250.50" would be posted as 1 and "2/3" as 2).
double StoredNumber(const char* what, const QString& cell)
{
    const std::optional<double> number = modGlobals::PlainNumber(cell);
    if (!number)
        throw std::runtime_error(QStringLiteral("The %1 \"%2\" is not a number.").arg(QLatin1String(what), cell.trimmed()).toStdString());
    return *number;
}

double Quantity(const SlipLine& line)
{
    return StoredNumber("quantity", line.quantity);
}

double Amount(const SlipLine& line)
{
    return StoredNumber("amount", line.amount);
}

// What every line of one slip carries alike, made once for the slip rather than again for each line.
struct SlipStamp {
    const QString& number;
    QString dateText;  // the server's time of the slip, as the lines store it
};

// The catalogue's key is the section and the code: one code may stand in two departments, and each
// is a line of its own on the bill, as the save's duplicate check treats them.
QString ItemKey(const SlipLine& line)
{
    return line.department.trimmed() + QChar(u'\x1f') + line.itemCode.trimmed();
}

bool IsStockLine(const SlipLine& line)
{
    return !line.location.trimmed().isEmpty();
}

bool HasOxygenReading(const SlipLine& line)
{
    return line.department.trimmed() == QLatin1String("OX") && Number(line.oxygenFlag) > 0;
}

// A drug or supply: its movement on the stock card, the package tag on the line the movement wrote, and
// its line in the print buffer (a package's lines only while the server does not fill the buffer).
void PostStockLine(db::Connection& conn, const SlipPostingInput& in, const SlipLine& line, const SlipStamp& stamp)
{
    const QString& slip = stamp.number;
    in.appendStockCard(StockCardValues(in, line, slip, stamp.dateText));
    const QString packageId = line.packageId.trimmed();
    if (!packageId.isEmpty() && in.tagPackageStockLines) {
        const std::optional<qint64> sequence = data::UntaggedStockLine(conn, in.idNum, line.itemCode, slip);
        if (sequence && *sequence != 0)
            data::TagStockLine(conn, packageId, *sequence);
    }
    if (packageId.isEmpty() || !in.onlyShowPackageCSlip)
        data::SaveChargePrint(conn, line.itemCode, Amount(line), Quantity(line), line.department, line.description);
}

QVariantList OxygenValues(const SlipPostingInput& in, const SlipLine& line, const QString& slip)
{
    return {in.idNum.trimmed(), slip, line.itemCode.trimmed(), Number(line.initialReading), Number(line.lastReading),
            Quantity(line), Amount(line), line.tankNumber.trimmed(), in.user, QStringLiteral("ER")};
}

QVariantList CardioValues(const SlipPostingInput& in, const SlipLine& line, const QString& slip, const QString& when)
{
    const QString patientType = in.idNum.trimmed().endsWith(QLatin1Char('B')) ? QStringLiteral("O") : QStringLiteral("I");
    return {in.hospNum, in.idNum, line.itemCode, Amount(line), when, in.doctorCode.trimmed(), in.user, slip.trimmed(),
            Quantity(line), patientType};
}

// Everything one line writes. An item (department and code) already under the slip is not posted twice;
// its oxygen and heart station records follow the line all the same, as they stand for the reading and
// the procedure.
void PostLine(db::Connection& conn, const SlipPostingInput& in, const SlipLine& line, const SlipStamp& stamp, QSet<QString>& itemsPosted)
{
    const QString& slip = stamp.number;
    const QString key = ItemKey(line);
    if (!itemsPosted.contains(key)) {
        itemsPosted.insert(key);
        if (IsStockLine(line))
            PostStockLine(conn, in, line, stamp);
        else
            data::AppendChargingLine(conn, ChargingValues(in, line, slip, stamp.dateText));
    }
    if (HasOxygenReading(line))
        data::SaveOxygenMonitoring(conn, OxygenValues(in, line, slip));
    if (in.isMarkUp && line.heartStationProcedure)
        data::InsertCardioMasterfile(conn, CardioValues(in, line, slip, stamp.dateText));
}

}  // namespace

QList<modGlobals::SavedBox> SlipBoxes(const std::vector<SlipLine>& lines)
{
    QList<modGlobals::SavedBox> boxes;
    for (const SlipLine& line : lines)
        if (HasOxygenReading(line))
            boxes.append({QStringLiteral("Tank #"), QStringLiteral("STATION..tbOxygenMonitoring"), QStringLiteral("TankNo"),
                          line.tankNumber.trimmed()});
    return boxes;
}

QString SlipDateText(const QDateTime& when)
{
    return when.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
}

QVariantList StockCardValues(const SlipPostingInput& in, const SlipLine& line, const QString& slip, const QString& when)
{
    const QVariant omitted;
    return {in.hospNum,        in.idNum,     line.itemCode, when,              slip,          Quantity(line),
            qint16(0),         Amount(line), in.user, line.dosageId,    QString(),     line.location,
            QString(),         in.room,      qint16(1),     line.stockRevenue, line.stockRevenue, omitted,
            omitted,           omitted,      omitted,       in.patientType,    omitted,       omitted,
            omitted,           qint16(0)};
}

QVariantList ChargingValues(const SlipPostingInput& in, const SlipLine& line, const QString& slip, const QString& when)
{
    return {in.hospNum,         in.idNum,         line.itemCode,   Amount(line),        Quantity(line),
            when,               line.department,  QStringLiteral("X"), in.user,          line.description,
            in.patientType,     QStringLiteral("D"), in.room,       in.station,          in.doctorCode,
            slip.trimmed(),     line.arCode.trimmed(), in.doctorName, line.packageId.trimmed(), QVariant(),
            Number(line.markUp)};
}

SlipPostingResult PostChargeSlip(db::Connection& conn, const SlipPostingInput& in)
{
    // A line whose quantity or amount is no number is refused before the number is drawn.
    for (const SlipLine& line : in.lines) {
        try {
            Quantity(line);
            Amount(line);
        } catch (const std::exception& error) {
            throw SlipLineError(line, QString::fromStdString(error.what()));
        }
    }
    SlipPostingResult result;
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, in.guard);
    result.now = conn.ServerNow();
    if (!in.lines.empty())
        result.slipNumber =
            modGlobals::DrawSlipNumber(conn, in.caller, in.formats, in.idNum, in.workstation);
    QSet<QString> itemsPosted;
    const SlipStamp stamp{result.slipNumber, SlipDateText(result.now)};
    for (const SlipLine& line : in.lines) {
        try {
            PostLine(conn, in, line, stamp, itemsPosted);
        } catch (const std::exception& error) {
            throw SlipLineError(line, modGlobals::ErrorDescription(error));
        }
    }
    if (!in.lateChargesIdNum.trimmed().isEmpty() && !result.slipNumber.isEmpty())
        data::SettleLateCharges(conn, in.lateChargesIdNum.trimmed());
    if (in.saveUnusedPackageItems && !result.slipNumber.isEmpty())
        in.saveUnusedPackageItems(conn, result.slipNumber);
    if (in.writeApprovalNumber)
        WriteApprovalNumber(conn, in.idNum, in.approvalNumber, in.user);
    if (in.onlyShowPackageCSlip)
        data::ReprintChargeSlip(conn, result.slipNumber);
    transaction.Commit();
    return result;
}

}  // namespace charges
