#pragma once
#include <functional>

#include "session/itemgrid/ItemGridPolicy.h"

// The cash assessment grid: what a cash-basis patient is to pay at the cashier (department, item,
// quantity, unit price, amount) and the hidden columns the save writes with them.
namespace itemgrid {

namespace cashassessment {

enum Column {
    Number,          // line number
    Department,      // revenue code, one of the window's department list
    ItemCode,        // item, service or doctor code, resolved by Enter
    Description,     // filled by the look-up, never typed
    Quantity,
    UnitPrice,       // open on doctors' fee lines, lines without a fixed rate, or everywhere by setting
    Amount,          // always computed
    Location,        // inventory location of a drug or supply line
    ARCode,          // accounts-receivable code of the department
    Unused,
    BasePrice,       // the price the look-up gave; a typed unit price may not go below it
    OxygenFlag,      // "1" on an oxygen line priced from its tank reading
    InitialReading,  // tank readings (PSI) and tank number of an oxygen line
    LastReading,
    TankNumber,
    FixedRate,       // "N" opens the unit price for typing
    Count
};

}  // namespace cashassessment

// The settings that shape the grid, as the window has them when it loads.
struct CashAssessmentOptions {
    bool IsShowAmount = false;       // unit price and amount shown
    bool isAllowEditAmount = false;  // the unit price is open on every line
    int AssessmentMaxItems = 0;      // most lines; 0 no limit
};
CashAssessmentOptions CurrentCashAssessmentOptions();

// Enter's work in the item, quantity and unit-price columns.
struct CashAssessmentWork {
    std::function<Entry(ItemEntryGrid&)> item;
    std::function<Entry(ItemEntryGrid&)> quantity;
    std::function<Entry(ItemEntryGrid&)> unitPrice;
};

// The options are read when the policy asks, so a window that reloads its settings needs no new policy.
Policy CashAssessmentPolicy(std::function<CashAssessmentOptions()> options, const CashAssessmentWork& work);

// The unit price of the line may be typed: a doctor's fee ("MD" as stored), a line without a fixed rate,
// or any line when amounts may be edited.
bool CashUnitPriceOpen(const ItemGridModel& grid, int row, const CashAssessmentOptions& options);
// The column whose Enter ends the line.
int CashLineEndColumn(const ItemGridModel& grid, int row, const CashAssessmentOptions& options);

}  // namespace itemgrid
