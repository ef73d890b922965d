#pragma once
#include <QString>

class QTableWidget;
namespace db {
class Connection;
}
namespace itemgrid {
class ItemGridModel;
}

namespace charges {

// Records, under the slip's number, the items left out of the packages still on the slip: the package
// list keeps the left-out items of every package viewed (items: 0 package, 1 department, 2 summary code,
// 4 quantity, 5 amount, 6 location, 7 package) and the lines carry their package in column 15.
void SaveUnusedPackageItems(db::Connection& conn, const itemgrid::ItemGridModel& lines, const QTableWidget& items,
                            const QString& IdNum, const QString& validatedEmployee, const QString& slipNumber);

}  // namespace charges
