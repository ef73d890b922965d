#include "components/drugs/IssuedItems.h"

#include <QLabel>

#include "components/frmPickList.h"
#include "platform/db/Connection.h"

namespace IssuedItems {

namespace {

// Per charge slip and item: what was charged (revocations come negated) less what was returned under it.
// A return's stock-card row keeps the slip it came back from as its reference.
const QString kIssuedSql = QStringLiteral(
    "SELECT sc.RefNum, sc.ItemId, MAX(m.ItemName) AS ItemName, MAX(m.Description) AS Description, "
    "SUM(CASE WHEN ISNULL(sc.TransType, '') = 'C' THEN 0 ELSE sc.Quantity END) AS Charged, "
    "SUM(CASE WHEN ISNULL(sc.TransType, '') = 'C' THEN ABS(sc.Quantity) ELSE 0 END) AS Returned "
    "FROM INVENTORY..tbInvStockcard sc "
    "LEFT JOIN INVENTORY..tbInvMaster m ON m.ItemID = sc.ItemId "
    "LEFT JOIN INVENTORY..tbInvLocation l ON l.LocationID = sc.LocationID "
    "WHERE sc.IDNum = ? AND CASE WHEN ISNULL(l.InventoryType, '') = 'C' THEN 1 ELSE 0 END = ? "
    "AND (? = '' OR sc.RefNum = ?) "
    "GROUP BY sc.RefNum, sc.ItemId "
    "ORDER BY sc.RefNum, sc.ItemId");

QString Plain(double value)
{
    return QString::number(value, 'g', 15);
}

}  // namespace

QString clsIssuedMedicines::ListIssuedbyDrugs(const QString& idNum, const QString& title)
{
    return Choose(idNum, QString(), title);
}

QString clsIssuedMedicines::ShowList(const QString& idNum, const QString& chargeSlip, const QLabel* nameLabel)
{
    const QString name = nameLabel ? nameLabel->text().trimmed() : QString();
    return Choose(idNum, chargeSlip.trimmed(), QStringLiteral("Charge Slip ") + chargeSlip.trimmed() +
                                                    (name.isEmpty() ? QString() : QStringLiteral(" - ") + name));
}

QString ListIssuedSql()
{
    return kIssuedSql;
}

QList<IssuedLine> ListIssued(db::Connection& conn, const QString& idNum, bool medicines, const QString& chargeSlip)
{
    QList<IssuedLine> lines;
    // No slip is an empty text, never NULL, which would match no line at all.
    const QString slip = chargeSlip.isEmpty() ? QStringLiteral("") : chargeSlip;
    for (db::Recordset rs = conn.Open(kIssuedSql, {idNum.trimmed(), medicines ? 0 : 1, slip, slip}); !rs.Eof(); rs.MoveNext()) {
        const double charged = rs.Number(QStringLiteral("Charged"));
        if (charged <= 0)
            continue;  // revoked in full: nothing was issued
        lines.append({rs.Text(QStringLiteral("RefNum")).trimmed(), rs.Text(QStringLiteral("ItemId")).trimmed(),
                      (rs.Text(QStringLiteral("ItemName")).trimmed() + QLatin1Char(' ') + rs.Text(QStringLiteral("Description")).trimmed()).trimmed(),
                      qMax(0.0, charged - rs.Number(QStringLiteral("Returned")))});
    }
    return lines;
}

QString clsIssuedMedicines::Choose(const QString& idNum, const QString& chargeSlip, const QString& caption)
{
    ChargeSlip.clear();
    IssuedQuantity = 0;
    const QList<IssuedLine> lines = ListIssued(Connection(), idNum, DrugsORCSR, chargeSlip);
    QList<QStringList> rows;
    for (const IssuedLine& line : lines)
        rows.append({line.chargeSlip, line.code, line.description, Plain(line.held)});
    const int chosen = components::PickRow(QStringLiteral("frmIssuedMedicines"), caption,
                                           {QStringLiteral("Charge Slip"), QStringLiteral("Code"), QStringLiteral("Description"),
                                            QStringLiteral("Qty. Issued")},
                                           rows);
    if (chosen < 0 || chosen >= lines.size())
        return {};
    ChargeSlip = lines[chosen].chargeSlip;
    IssuedQuantity = lines[chosen].held;
    return lines[chosen].code;
}

}  // namespace IssuedItems
