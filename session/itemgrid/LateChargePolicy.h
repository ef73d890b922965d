#pragma once
#include <functional>

#include "session/itemgrid/ItemGridPolicy.h"

// The late-charge grid of Receivable Update: charges that reach an account after it was billed or the
// patient discharged (department, item, quantity, unit price, amount) and the hidden columns the save
// posts with them. Its columns are those of Post Charges; its rules are fewer.
namespace itemgrid {

namespace latecharge {

enum Column {
    Number,          // line number, behind one blank
    Department,      // revenue code, one of the window's department list
    ItemCode,        // item, service or doctor code, resolved by Enter
    Description,     // filled by the look-up, never typed
    Quantity,
    UnitPrice,       // typed only on a doctor's fee line, unless amounts may be edited
    Amount,          // typed only when amounts may be edited
    Location,        // inventory location of a drug or supply line
    ARCode,          // accounts-receivable code of the department
    Unused,
    BasePrice,       // the price the look-up gave; a typed unit price may not go below it
    OxygenFlag,      // "1" on a line priced from its tank reading (PSI)
    InitialReading,  // tank readings and tank number of an oxygen line
    LastReading,
    TankNumber,
    PackageId,       // the package a line came from
    MarkUp,          // the ER mark-up the line took
    DosageId,        // dosage record of a medicine line
    Spare,
    Count
};

}  // namespace latecharge

// The settings that shape the grid, read each time the policy asks (the window reloads them at its reset).
struct LateChargeOptions {
    bool IsShowAmount = false;             // unit price and amount shown
    bool isAllowEditAmount = false;        // the amount is typed on every line, the unit price on none
    bool ShowDosagePostMedicines = false;  // the dosage column is shown
};
LateChargeOptions CurrentLateChargeOptions();

// Enter's work in the item, quantity, unit-price and amount columns, and whether Enter may work at all.
struct LateChargeWork {
    std::function<bool()> enterAllowed;
    std::function<Entry(ItemEntryGrid&)> item;
    std::function<Entry(ItemEntryGrid&)> quantity;
    std::function<Entry(ItemEntryGrid&)> unitPrice;
    std::function<Entry(ItemEntryGrid&)> amount;
};

Policy LateChargePolicy(std::function<LateChargeOptions()> options, const LateChargeWork& work);

// The columns the edit box passes over on a line, by that line's own department: the description always,
// then the amount (the unit price too but on a doctor's fee line), or with amounts editable the unit price.
// A line without a department skips nothing more.
bool LateChargeColumnSkipped(const ItemGridModel& grid, int row, int column, const LateChargeOptions& options);
// The column whose Enter ends a line: the amount when amounts are shown and editable, else the quantity.
int LateChargeLineEnd(const LateChargeOptions& options);

}  // namespace itemgrid
