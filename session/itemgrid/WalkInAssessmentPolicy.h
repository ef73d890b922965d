#pragma once
#include <functional>

#include "session/itemgrid/CashAssessmentPolicy.h"

// The walk-in assessment's grid: a person without a visit, so no hidden columns but the base price. Its
// unit price and amount open by the line's own department: a doctor's fee is typed in the unit price, any
// line's amount while amounts may be edited.
namespace itemgrid {

namespace walkin {

enum Column {
    Number,       // " 1", " 2", ...
    Department,   // as typed
    ItemCode,
    Description,  // filled by the look-up, never typed
    Quantity,
    UnitPrice,    // typed on a doctor's line; never below the base price
    Amount,       // typed while amounts may be edited; never below quantity x unit price
    Unused7,
    Unused8,
    Unused9,
    BasePrice,    // the price the look-up found, before the ER mark-up
    Count
};

}  // namespace walkin

// Enter's work in the item, quantity, unit-price and amount columns.
struct WalkInWork {
    std::function<Entry(ItemEntryGrid&)> item;
    std::function<Entry(ItemEntryGrid&)> quantity;
    std::function<Entry(ItemEntryGrid&)> unitPrice;
    std::function<Entry(ItemEntryGrid&)> amount;
};

Policy WalkInAssessmentPolicy(std::function<CashAssessmentOptions()> options, const WalkInWork& work);

// Whether the line's unit price or amount takes the edit box, by its own department: with amounts
// editable the amount and never the unit price; otherwise the unit price on a doctor's line only.
bool WalkInColumnSkipped(const ItemGridModel& grid, int row, int column, const CashAssessmentOptions& options);
// The column whose Enter ends the line: the amount while amounts are typed; a doctor's fee while only the
// unit price is open; else the quantity.
int WalkInLineEndColumn(const ItemGridModel& grid, int row, const CashAssessmentOptions& options);
// A line is complete with its department, item, quantity, unit price and amount all holding text ("0"
// counts).
bool WalkInLineComplete(const ItemGridModel& grid, int row);

}  // namespace itemgrid
