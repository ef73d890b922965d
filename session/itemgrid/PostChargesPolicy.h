#pragma once
#include <functional>

#include "session/itemgrid/ItemGridPolicy.h"

// The Post Charges grid: the charge lines of one visit (department, item, quantity, unit price, amount)
// and the hidden columns the save posts with them.
namespace itemgrid {

namespace postcharges {

enum Column {
    Number,          // line number
    Department,      // revenue code, one of the window's department list
    ItemCode,        // item, service or doctor code, resolved by Enter
    Description,     // filled by the look-up, never typed
    Quantity,
    UnitPrice,       // open on doctors' fee lines, lines without a fixed rate, or everywhere by setting
    Amount,
    Location,        // inventory location of a drug or supply line
    ARCode,          // accounts-receivable code of the department
    Unused,
    BasePrice,       // the price the look-up gave; a typed unit price may not go below it
    OxygenFlag,      // "1" while a tank reading is taken or was taken
    InitialReading,  // tank readings (PSI) and tank number of an oxygen line
    LastReading,
    TankNumber,
    PackageId,       // the package a line came from
    MarkUp,          // mark-up text of a line that took the ER mark-up
    DosageId,        // dosage record of a medicine line
    FixedRate,       // "N" opens the unit price for typing
    Count
};

}  // namespace postcharges

// The settings that shape the grid, as the window has them when it loads.
struct PostChargesOptions {
    bool IsShowAmount = false;                // unit price and amount shown; a line ends at its unit price
    bool isAllowEditAmount = false;           // the unit price is open on every line
    bool ShowDosagePostMedicines = false;     // the dosage column is shown
    bool AllowZeroAmountORProcedure = false;  // a line of price and amount 0 is complete
    bool NoPackageItemExclude = false;        // package lines cannot be edited
    bool DontMixPackages = false;             // no line can be edited once a package heads the grid
};

// Enter's work in the item, quantity, unit-price and amount columns: the window's look-ups and price
// rules. A column without work moves on.
struct PostChargesWork {
    std::function<Entry(ItemEntryGrid&)> item;
    std::function<Entry(ItemEntryGrid&)> quantity;
    std::function<Entry(ItemEntryGrid&)> unitPrice;
    std::function<Entry(ItemEntryGrid&)> amount;
};

// The options as the site settings and the switch table hold them now.
PostChargesOptions CurrentPostChargesOptions();

Policy PostChargesPolicy(const PostChargesOptions& options, const PostChargesWork& work);

// The line came from a package.
bool IsPackageRow(const ItemGridModel& grid, int row);
// Two lines hold the same item: the same department and item code (each trimmed, compared whole and
// exactly), whatever their descriptions say, since the posting keeps one line per item of a slip and would
// drop the second without a word. A line with neither holds no item.
bool HasDuplicateItems(const ItemGridModel& grid);
// The unit price of the line may be typed: a doctor's fee ("MD"), a line without a fixed rate, or any
// line when amounts may be edited.
bool UnitPriceOpen(const ItemGridModel& grid, int row, const PostChargesOptions& options);

}  // namespace itemgrid
