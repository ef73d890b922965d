// The items of a package that carry a stock location, as a package-items grid holds them.
#include <QTableWidget>

#include "receivables/ReceivablesData.h"
#include "receivables/update/frmRecievable.h"

namespace receivables {

void frmRecievable::Check_If_Package(const QString& RevenueID, const QString& ItemID, QTableWidget& Grid)
{
    if (!data::IsPackageRevenue(RevenueID))
        return;
    constexpr int kFields = 7;  // in columns 1 to 7; column 0 stays as it is
    if (Grid.columnCount() < kFields + 1)
        Grid.setColumnCount(kFields + 1);
    for (db::Recordset rs = data::PackageStockItems(ItemID); !rs.Eof(); rs.MoveNext()) {
        const QTableWidgetItem* first = Grid.rowCount() > 0 ? Grid.item(0, 1) : nullptr;
        int row = 0;
        if (first && !first->text().isEmpty()) {
            row = Grid.rowCount();
            Grid.insertRow(row);
        } else if (Grid.rowCount() == 0) {
            Grid.insertRow(0);
        }
        for (int field = 0; field < kFields; ++field)
            Grid.setItem(row, field + 1, new QTableWidgetItem(rs.Text(field)));
    }
}

}  // namespace receivables
