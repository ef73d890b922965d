#include "charges/posting/LineRevocation.h"

#include <QLocale>
#include <QVariantList>
#include <algorithm>
#include <optional>

#include "charges/posting/RevocationData.h"
#include "charges/posting/SlipLineHeld.h"
#include "components/drugs/DrugCatalog.h"
#include "components/personfinder/AdmissionRecord.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "session/checks/InventoryLookups.h"
#include "session/checks/RateLookups.h"
#include "session/checks/ValueConversions.h"
#include "session/core/ProgramState.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/database/StationLog.h"

namespace charges {

namespace {

// A list cell's number: the posted list may show thousands separators.
double CellNumber(const QString& text)
{
    QString plain = text.trimmed();
    plain.remove(u',');
    return modGlobals::checks::LeadingNumber(plain);
}

QString StockDepartment(const QString& locationId)
{
    return modGlobals::GetLocationInventoryType(locationId) == QLatin1String("C") ? QStringLiteral("CS") : QStringLiteral("PH");
}

// The newest stock-card row now, so that the row a reversal adds is found after it.
qint64 LastStockCardSequence(db::Connection& conn)
{
    return qint64(conn.Open(QStringLiteral("SELECT ISNULL(MAX(SequenceNumber), 0) AS SequenceNumber FROM INVENTORY..tbInvStockcard"))
                      .Number(0));
}

// The untagged stock-card row of the line added after `after`: the reversal just written, never an older
// row of the same slip that happens to lack a tag. 0 when there is none.
qint64 ReversalSequence(db::Connection& conn, const RevocationContext& c, const RevocationLine& line, qint64 after)
{
    const db::Recordset rs = conn.Open(QStringLiteral("SELECT ISNULL(MIN(SequenceNumber), 0) AS SequenceNumber FROM INVENTORY..tbInvStockcard "
                                                      "WHERE IDNum = ? AND ItemId = ? AND RefNum = ? AND ISNULL(PackageID, '') = '' "
                                                      "AND SequenceNumber > ?"),
                                       {c.IdNum.trimmed(), line.ItemID, line.ChargeSlip, after});
    return qint64(rs.Number(0));
}

// The 26 positional values of the stock-card reversal; an omitted one is an invalid QVariant.
QVariantList StockCardReversal(const RevocationLine& line, const RevocationContext& c, const QString& stockDept)
{
    const QVariant omitted;
    return {c.HospNum,
            c.IdNum,
            line.ItemID,
            modGlobals::checks::UsDateTime(c.ServerNow),
            line.ChargeSlip,
            -CellNumber(line.Quantity),
            qint16(0),
            -CellNumber(line.Amount),
            c.ValidatedEmployeeCode.trimmed(),
            line.DosageID,
            QString(),
            line.LocationID,
            QString(),
            c.Room,
            qint16(1),
            stockDept,
            stockDept,
            omitted,
            QStringLiteral("D"),
            omitted,
            omitted,
            c.PatientType,
            omitted,
            omitted,
            omitted,
            qint16(0)};
}

void RevokeStockLine(db::Connection& conn, const RevocationLine& line, const RevocationContext& c)
{
    const QString stockDept = StockDepartment(line.LocationID);
    const qint64 before = line.PackageID.isEmpty() ? 0 : LastStockCardSequence(conn);
    session::App().components.DrugItem->Drug.AppendStockCard(StockCardReversal(line, c, stockDept));
    conn.Call(QStringLiteral("STATION..sp_Nurse_Append_tbBillAdjustInfo"),
              {c.IdNum.trimmed(), stockDept, line.ItemID, -CellNumber(line.Amount), c.SupervisorEmployeeCode.trimmed(),
               -CellNumber(line.Quantity), line.ChargeSlip, c.ValidationRemarks.trimmed()});
    if (line.PackageID.isEmpty())
        return;
    if (const qint64 sequence = ReversalSequence(conn, c, line, before); sequence != 0)
        conn.Execute(QStringLiteral("UPDATE INVENTORY..tbInvStockcard SET PackageID = ? WHERE SequenceNumber = ?"),
                     {line.PackageID, sequence});
}

void RevokeOtherLine(db::Connection& conn, const RevocationLine& line, const RevocationContext& c)
{
    conn.Call(QStringLiteral("STATION..Nurse_UpdateCharging"),
              {c.HospNum, c.IdNum, line.ItemID, line.Amount, line.Quantity,
               modGlobals::checks::UsDateTime(c.ChargeTime.isValid() ? c.ChargeTime : c.ServerNow),
               line.RevenueID, c.ValidatedEmployeeCode.trimmed(), c.PatientType, QStringLiteral("C"), c.ChargingStation,
               line.ChargeSlip, modGlobals::GetARCode(line.RevenueID, QStringLiteral("ERM"), QStringLiteral("2")),
               c.SupervisorEmployeeCode.trimmed(), c.ValidationRemarks.trimmed()});
}

// No row, or a standing amount of 0 or less. Only a line posted at no charge (listed at 0) still stands at 0
// with something to revoke, and only where the context takes such lines: a line listed with money that
// stands at 0 now was zeroed or revoked at another workstation since the list was read.
bool NothingLeftToRevoke(const std::optional<double>& left, const RevocationLine& line, const RevocationContext& context)
{
    if (!left)
        return true;
    if (*left > 0)
        return false;
    const bool postedAtNoCharge = CellNumber(line.Amount) <= 0;
    return !(postedAtNoCharge && context.ZeroLinesRevocable && ZeroAmountRevocable(line.RevenueID));
}

}  // namespace

LineAlreadyRevoked::LineAlreadyRevoked(const RevocationLine& line) : LineNotRevocable(Message(line).toStdString()) {}

LineReturned::LineReturned(const RevocationLine& line, double takenBack)
    : LineNotRevocable(QStringLiteral("Can't revoke %1 (%2, charge slip %3): %4 of the %5 charged were returned or asked back through the "
                                      "returns window, and a revocation takes back the whole line.\n\nReturn what is left of it "
                                      "through the returns window instead.")
                           .arg(line.Description.trimmed(), line.ItemID, line.ChargeSlip, QString::number(takenBack),
                                QString::number(CellNumber(line.Quantity)))
                           .toStdString())
{
}

QString LineAlreadyRevoked::Message(const RevocationLine& line)
{
    return QStringLiteral("This charge is already revoked.\n\n%1 (%2, charge slip %3)")
        .arg(line.Description.trimmed(), line.ItemID, line.ChargeSlip);
}

bool ZeroAmountRevocable(const QString& revenueId)
{
    return session::Switches().ERAllowZeroChargesRevoke() ||
           (revenueId.trimmed() == QLatin1String("MD") && session::SiteSettings().AllowZeroMD);
}

QString ChargingStationOf(const QString& patientType, const QString& idNum)
{
    if (patientType != QLatin1String("I"))
        return QStringLiteral("ER/OPD");
    // The window's own admission, read afresh: the patient component's loaded admission may be another's.
    PersonFinder::AdmissionRecord admission(session::App().session.connection);
    return admission.Load(idNum) ? admission.Room.RoomID : QString();
}

void RevokeLineOn(db::Connection& conn, const RevocationLine& line, const RevocationContext& context)
{
    const bool stockLine = !line.LocationID.isEmpty();
    if (stockLine && conn.TransactionLevel() > 0 && session::App().components.DrugItem->Connection().TransactionLevel() == 0)
        throw db::DbError(QStringLiteral("The stock card would be written outside the revocation's transaction."));
    if (NothingLeftToRevoke(data::RemainingAmount(conn, context.IdNum, line.ItemID, line.ChargeSlip, line.RevenueID), line, context))
        throw LineAlreadyRevoked(line);
    if (stockLine) {
        const data::SlipLineState slip = data::ReadSlipLine(conn, context.IdNum.trimmed(), line.ChargeSlip, line.ItemID);
        if (slip.returned + slip.asked > 0 || slip.pendingRequest)
            throw LineReturned(line, slip.returned + slip.asked);
    }
    if (stockLine)
        RevokeStockLine(conn, line, context);
    else
        RevokeOtherLine(conn, line, context);
    if (!context.WriteStationLog)
        return;
    modGlobals::WriteStationLogRow(conn, context.IdNum.trimmed(),
                                   QStringLiteral("Revoke Charge: %1 %2 Qty %3 ChargeSlip %4")
                                       .arg(line.RevenueID, line.ItemID, line.Quantity, line.ChargeSlip),
                                   context.ValidatedEmployeeCode.trimmed(), session::App().session.StationCode);
}

void RevokeLinesTogether(db::Connection& conn, const QList<RevocationLine>& lines, const RevocationContext& context)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, context.guard);
    for (const RevocationLine& line : lines)
        RevokeLineOn(conn, line, context);
    transaction.Commit();
}

QList<modGlobals::SavedBox> RevocationReasonBoxes(const QList<RevocationLine>& lines, const QString& reason)
{
    const bool stockLine = std::any_of(lines.begin(), lines.end(), [](const RevocationLine& line) { return !line.LocationID.isEmpty(); });
    return {{QStringLiteral("Reason"), stockLine ? QStringLiteral("BILLING..tbBillAdjustInfo") : QString(),
             stockLine ? QStringLiteral("Remarks") : QString(), reason.trimmed()}};
}

}  // namespace charges
