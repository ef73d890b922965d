#include "components/drugs/DrugCatalog.h"


#include "platform/db/Connection.h"
#include "platform/db/Dates.h"
#include "platform/db/KeptColumns.h"

namespace DrugCatalog {

namespace {

const QString kPharmacy = QStringLiteral("20");

// The number kept under a counter of the drug component; a counter never advanced is at 1.
qint64 Counter(db::Connection& conn, const QString& name)
{
    db::Recordset rs = conn.Open(QStringLiteral("SELECT LastNumber FROM INVENTORY..tbInvCounter WHERE CounterName = ?"), {name});
    return rs.Eof() ? 1 : qint64(rs.Number(0));
}

QString SlipNumber(const char* prefix, qint64 number)
{
    return QLatin1String(prefix) + QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0'));
}

}  // namespace

bool GenericItem::Search(const QString& text)
{
    GenericName.clear();
    ClassificationName.clear();
    if (text.trimmed().isEmpty())
        return false;
    db::Recordset rs = owner_.Connection().Open(
        QStringLiteral("SELECT g.GenericName, c.Classification FROM INVENTORY..tbInvGeneric g "
                       "LEFT JOIN INVENTORY..tbInvClassification c ON c.ClassificationCode = g.ClassificationCode "
                       "WHERE g.GenericName = ? OR g.GenericID = ?"),
        {text.trimmed(), text.trimmed()});
    if (rs.Eof())
        return false;
    GenericName = rs.Text(QStringLiteral("GenericName"));
    ClassificationName = rs.Text(QStringLiteral("Classification"));
    return true;
}

QString SlipCounters::CurrentCreditMemo() const
{
    return SlipNumber("CM", Counter(owner_.Connection(), QStringLiteral("CREDITMEMO")));
}

QString SlipCounters::CurrentAdjustmentSlip() const
{
    return SlipNumber("AS", Counter(owner_.Connection(), QStringLiteral("ADJUSTMENT")));
}

void SlipCounters::UpdateCreditMemo()
{
    db::Connection& conn = owner_.Connection();
    const QString name = QStringLiteral("CREDITMEMO");
    if (conn.Execute(QStringLiteral("UPDATE INVENTORY..tbInvCounter SET LastNumber = LastNumber + 1 WHERE CounterName = ?"), {name}) == 0)
        conn.Execute(QStringLiteral("INSERT INTO INVENTORY..tbInvCounter (CounterName, LastNumber) VALUES (?, 2)"), {name});
}

void SlipCounters::HoldCreditMemo()
{
    db::Connection& conn = owner_.Connection();
    const QString name = QStringLiteral("CREDITMEMO");
    if (conn.Execute(QStringLiteral("UPDATE INVENTORY..tbInvCounter SET LastNumber = LastNumber WHERE CounterName = ?"), {name}) == 0)
        conn.Execute(QStringLiteral("INSERT INTO INVENTORY..tbInvCounter (CounterName, LastNumber) VALUES (?, 1)"), {name});
}

bool DrugRecord::SearchDrug(const QString& itemCode, const QString& locationID, const QString& idNum)
{
    Q_UNUSED(idNum);
    return Load(itemCode, locationID.trimmed().isEmpty() ? kPharmacy : locationID.trimmed());
}

bool DrugRecord::Load(const QString& itemCode, const QString& locationID)
{
    DrugCode.clear();
    DrugName.clear();
    Description.clear();
    GenericName.clear();
    Status = false;
    Generic.GenericName.clear();
    Generic.ClassificationName.clear();
    Classification = {};
    Invent = {};
    if (itemCode.trimmed().isEmpty())
        return false;
    db::Recordset rs = owner_.Connection().Open(
        QStringLiteral("SELECT m.ItemID, m.ItemName, m.Description, m.Status, g.GenericName, c.Classification, "
                       "c.ClassificationCode, s.OnHand, s.SellingPriceIn, s.SellingPriceOut "
                       "FROM INVENTORY..tbInvMaster m "
                       "JOIN INVENTORY..tbInvent s ON s.ItemID = m.ItemID AND s.LocationID = ? "
                       "LEFT JOIN INVENTORY..tbInvGeneric g ON g.GenericID = m.GenericID "
                       "LEFT JOIN INVENTORY..tbInvClassification c ON c.ClassificationCode = g.ClassificationCode "
                       "WHERE m.ItemID = ?"),
        {locationID, itemCode.trimmed()});
    if (rs.Eof())
        return false;
    // The fields by their place in the statement above, not looked up by name for every code resolved.
    enum Field { kItemID, kItemName, kDescription, kStatus, kGenericName, kClassification, kClassificationCode, kOnHand, kPriceIn, kPriceOut };
    DrugCode = rs.Text(kItemID).trimmed();
    DrugName = rs.Text(kItemName);
    Description = rs.Text(kDescription);
    GenericName = rs.Text(kGenericName);
    Status = rs.Number(kStatus) != 0;
    Generic.GenericName = GenericName;
    Generic.ClassificationName = rs.Text(kClassification);
    Classification = {rs.Text(kClassification), rs.Text(kClassificationCode)};
    Invent = {rs.Number(kOnHand), rs.Number(kPriceIn), rs.Number(kPriceOut)};
    return true;
}

double DrugRecord::QuantityIssued(const QString& idNum, const QString& itemCode) const
{
    if (itemCode.trimmed().isEmpty())
        return 0;
    db::Recordset rs = owner_.Connection().Open(
        QStringLiteral("SELECT SUM(CASE WHEN ISNULL(TransType, '') = 'C' THEN -ABS(Quantity) ELSE Quantity END) AS Issued "
                       "FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemId = ?"),
        {idNum.trimmed(), itemCode.trimmed()});
    return rs.Eof() ? 0 : rs.Number(QStringLiteral("Issued"));
}

db::Recordset DrugRecord::ListPostedDrugs(const QString& idNum, int kind) const
{
    Q_UNUSED(kind);
    return Posted(idNum, false);
}

db::Recordset DrugRecord::ListPostedCSR(const QString& idNum, int kind) const
{
    Q_UNUSED(kind);
    return Posted(idNum, true);
}

QString PostedListSql()
{
    // The server names each posting's kind and reference, so that the list is the statement's own rows.
    return QStringLiteral(
        "SELECT CASE WHEN UPPER(LTRIM(RTRIM(ISNULL(sc.TransType, '')))) = 'C' THEN sc.CreditMemoNum ELSE sc.RefNum END AS Reference, "
        "sc.TransDate AS [Date], LTRIM(RTRIM(ISNULL(RTRIM(m.ItemName), '') + ' ' + ISNULL(LTRIM(RTRIM(m.Description)), ''))) AS Item, "
        "sc.ItemId AS Code, "
        "CASE UPPER(LTRIM(RTRIM(ISNULL(sc.TransType, '')))) WHEN 'C' THEN 'Returned' WHEN 'D' THEN 'Adjusted' ELSE 'Issued' END "
        "AS [Transaction], sc.Quantity AS Qty, sc.Amount AS Amount, sc.RevenueID AS Dept, sc.LocationID AS Location, "
        "sc.DosageID AS Dosage, sc.UserID AS [Encoded By], sc.RefNum AS Slip, sc.Remarks AS Remarks "
        "FROM INVENTORY..tbInvStockcard sc "
        "LEFT JOIN INVENTORY..tbInvMaster m ON m.ItemID = sc.ItemId "
        "LEFT JOIN INVENTORY..tbInvLocation l ON l.LocationID = sc.LocationID "
        "WHERE sc.IDNum = ? AND CASE WHEN ISNULL(l.InventoryType, '') = 'C' THEN 1 ELSE 0 END = ? "
        "ORDER BY sc.SequenceNumber");
}

db::Recordset DrugRecord::Posted(const QString& idNum, bool supplies) const
{
    return owner_.Connection().Open(PostedListSql(), {idNum.trimmed(), supplies ? 1 : 0});
}

void DrugRecord::AppendStockCard(const QVariantList& positional)
{
    db::Connection& conn = owner_.Connection();
    const auto at = [&positional](int position) { return positional.value(position - 1); };
    const auto text = [&at](int position) {
        const QVariant value = at(position);
        return value.isValid() && !value.isNull() ? QVariant(db::Recordset::ToText(value).trimmed()) : QVariant();
    };
    QDateTime when = db::dates::FromVariant(at(4));
    if (!when.isValid())
        when = conn.ServerNow();
    // The item, the visit, the slip and a return's credit memo are what the hospital's stock card is known to
    // keep; the rest of the movement goes only where its file keeps those columns.
    db::InsertKept(conn, QStringLiteral("INVENTORY..tbInvStockcard"),
                   {{QStringLiteral("HospNum"), text(1)},
                    {QStringLiteral("IDNum"), text(2)},
                    {QStringLiteral("ItemId"), text(3)},
                    {QStringLiteral("TransDate"), when},
                    {QStringLiteral("RefNum"), text(5)},
                    {QStringLiteral("Quantity"), db::Recordset::ToNumber(at(6))},
                    {QStringLiteral("QuantityIssued"), db::Recordset::ToNumber(at(7))},
                    {QStringLiteral("Amount"), db::Recordset::ToNumber(at(8))},
                    {QStringLiteral("UserID"), text(9)},
                    {QStringLiteral("DosageID"), text(10)},
                    {QStringLiteral("DoctorID"), text(11)},
                    {QStringLiteral("LocationID"), text(12)},
                    {QStringLiteral("RoomID"), text(14)},
                    {QStringLiteral("RevenueID"), text(16)},
                    {QStringLiteral("DepartmentID"), text(17)},
                    {QStringLiteral("TransType"), text(19)},
                    {QStringLiteral("PatientType"), text(22)},
                    {QStringLiteral("CreditMemoNum"), text(25)},
                    {QStringLiteral("ValidatedBy"), text(28)}});
    if (text(19).toString() == QLatin1String("C"))
        db::InsertKept(conn, QStringLiteral("STATION..tbNurseLogBook"),
                       {{QStringLiteral("IDNum"), text(2)},
                        {QStringLiteral("HospNum"), text(1)},
                        {QStringLiteral("RevenueID"), text(16)},
                        {QStringLiteral("ItemID"), text(3)},
                        {QStringLiteral("Quantity"), db::Recordset::ToNumber(at(6))},
                        {QStringLiteral("RequestDate"), when},
                        {QStringLiteral("RequestBy"), text(9)},
                        {QStringLiteral("ReferenceNum"), text(5)}});
}

}  // namespace DrugCatalog
