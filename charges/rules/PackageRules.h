#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/ui/MsgBox.h"

class QTableWidget;

namespace itemgrid {
class ItemGridModel;
}

// What an ER package may add to a charge slip, and how its items become the slip's lines: the rules of
// the package window as plain functions of the switches and the grids.
namespace charges {

struct PackageSwitches {
    bool AllowExcludePackageItems = false;  // on, items can NOT be left out
    bool NoPackageItemExclude = false;
    bool HidePackageItemPrice = false;
    bool DontMixPackages = false;
    bool DontAllowINCPackage = false;
    bool ERShowZeroOnHand = false;
};
PackageSwitches CurrentPackageSwitches();

// Whether items may be left out of a package: only while both switches that forbid it are off.
bool ItemsCanBeLeftOut(const PackageSwitches& sw);

// One item of the package as the window lists it; mark "1" taken, "2" left out.
struct PackageItem {
    QString mark, ItemID, RevenueID, Description, Quantity, Amount, LocationID, DosageID;
};

inline const QString kTaken = QStringLiteral("1");
inline const QString kLeftOut = QStringLiteral("2");

bool AllPackageItemsExcluded(const QList<PackageItem>& items);
// Some line of the grid carries the package's code (trimmed) in its package column.
bool PackageAlreadyInGrid(const itemgrid::ItemGridModel& grid, const QString& packageCode);

struct PackageRefusal {
    ui::Icon icon = ui::Icon::None;
    QString text;  // empty: the package may be added
};
// The checks of "Accept ", in their order.
PackageRefusal PackageAcceptRefusal(const PackageSwitches& sw, const QList<PackageItem>& items,
                                    const itemgrid::ItemGridModel& source, const QString& packageCode);

// The message that names an item whose package quantity is 0: it cannot be priced per unit, so it is
// never copied.
QString ZeroQuantityMessage(const QString& description);

// Copies the taken items into the entry grid as package lines (the first into line 1 while it is empty,
// the others after the last line) and the left-out ones into the package-items grid, whose columns are
// those of the entry grid's first eight, with the package's code in column 0. Items of quantity 0 go to
// neither.
void CopyPackageItems(const QList<PackageItem>& items, const QString& packageCode, itemgrid::ItemGridModel& source,
                      QTableWidget* packageGrid);

}  // namespace charges
