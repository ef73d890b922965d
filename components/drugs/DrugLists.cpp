#include "components/drugs/DrugLists.h"

#include <QLineEdit>

#include "components/login/SharedConnection.h"
#include "components/frmPickList.h"
#include "platform/db/Connection.h"

namespace components {

namespace {

// The list stops here; the user types more of the name.
constexpr int kMostListed = 1000;

}  // namespace

bool ItemPickList::InitConnection(const QString& connectionString)
{
    ModuleConnection() = connectionString;
    return Connect(connectionString);
}

QString ItemPickList::ShowList(const QLineEdit& box, const QVariant& flag, const QString& locationID)
{
    return ShowList(box.text(), flag, locationID);
}

QString ItemPickList::ShowList(const QString& searchText, const QVariant& flag, const QString& locationID)
{
    QString location = locationID.trimmed();
    if (location.isEmpty() && flag.typeId() == QMetaType::QString)
        location = flag.toString().trimmed();
    const QString text = searchText.trimmed();
    const QString connectionString = ConnectionString().isEmpty() ? ModuleConnection() : ConnectionString();
    db::Connection& conn = SharedConnection(connectionString);
    // An item's exact code needs no list: the nurse who knows it has chosen already.
    if (!text.isEmpty()) {
        db::Recordset exact = conn.Open(QStringLiteral("SELECT m.ItemID FROM INVENTORY..tbInvMaster m "
                                                       "LEFT JOIN INVENTORY..tbInvent s ON s.ItemID = m.ItemID AND s.LocationID = ? "
                                                       "WHERE m.ItemID = ? AND ISNULL(m.Status, 0) = 0 "
                                                       "AND (ISNULL(?, '') = '' OR s.ItemID IS NOT NULL)"),
                                        {location, text, location});
        if (!exact.Eof())
            return exact.Text(0).trimmed();
    }
    // The stock and price shown are those of the location; a list given none is the pharmacy request's, which
    // takes its items from the pharmacy and prices them there.
    const QString stockedAt = location.isEmpty() ? QStringLiteral("20") : location;
    db::Recordset rs = conn.Open(
        QStringLiteral("SELECT TOP %1 m.ItemID, m.ItemName, m.Description, g.GenericName, s.OnHand, s.SellingPriceOut "
                       "FROM INVENTORY..tbInvMaster m "
                       "LEFT JOIN INVENTORY..tbInvGeneric g ON g.GenericID = m.GenericID "
                       "LEFT JOIN INVENTORY..tbInvent s ON s.ItemID = m.ItemID AND s.LocationID = ? "
                       "WHERE ISNULL(m.Status, 0) = 0 AND (ISNULL(?, '') = '' OR s.ItemID IS NOT NULL) "
                       "AND (m.ItemID LIKE ISNULL(?, '') + '%' OR m.ItemName LIKE '%' + ISNULL(?, '') + '%' "
                       "OR m.Description LIKE '%' + ISNULL(?, '') + '%' OR g.GenericName LIKE '%' + ISNULL(?, '') + '%') "
                       "ORDER BY %2")
            .arg(kMostListed)
            .arg(ByGeneric() ? QStringLiteral("g.GenericName, m.ItemName") : QStringLiteral("m.ItemName, m.Description")),
        {stockedAt, location, text, text, text, text});
    if (rs.Eof())
        return {};
    // The fields by their place in the statement above, not looked up by name on each of a thousand rows.
    enum Field { ItemID, ItemName, Description, GenericName, OnHand, SellingPriceOut };
    QList<QStringList> rows;
    rows.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString item = rs.Text(ItemName).trimmed();
        const QString description = rs.Text(Description).trimmed();
        const QString generic = rs.Text(GenericName).trimmed();
        const QString onHand = QString::number(rs.Number(OnHand));
        const QString price = QString::number(rs.Number(SellingPriceOut), 'f', 2);
        const QString code = rs.Text(ItemID).trimmed();
        rows.append(ByGeneric() ? QStringList{code, generic, item, description, onHand, price}
                                : QStringList{code, item, description, generic, onHand, price});
    }
    // The list knows no visit: it shows the item's out-patient selling price as the catalogue holds it,
    // which the window taking the line may price otherwise for the visit; the caption says which it is.
    const QString priceCaption = QStringLiteral("Selling Price (Out)");
    const QStringList headers = ByGeneric()
                                    ? QStringList{QStringLiteral("Code"), QStringLiteral("Generic Name"), QStringLiteral("Brand"),
                                                  QStringLiteral("Description"), QStringLiteral("On Hand"), priceCaption}
                                    : QStringList{QStringLiteral("Code"), QStringLiteral("Item"), QStringLiteral("Description"),
                                                  QStringLiteral("Generic Name"), QStringLiteral("On Hand"), priceCaption};
    const int chosen = PickRow(WindowName(), ByGeneric() ? QStringLiteral("Generic Names") : QStringLiteral("Items"), headers, rows);
    return chosen < 0 ? QString() : rows[chosen][0];
}

}  // namespace components
