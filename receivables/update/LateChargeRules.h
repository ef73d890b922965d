#pragma once
#include <QString>

// The amount rules of a late-charge line, as plain functions of the numbers, so the window's handlers only
// read cells and write results.
namespace receivables {

// An oxygen line priced from its tank reading: the quantity as the line shows it (the pressure consumed
// behind one blank, or "1" without a reading), the amount, and whether the reading is dropped from the
// line (no pressure consumed, where the amount is not simply quantity times price).
struct PsiOxygenLine {
    QString quantity;
    double amount = 0;
    bool readingDropped = false;
};
// Computation type 1 charges quantity times price; any other charges the unit price up to 99 PSI and
// the price per 100 PSI from 100 on.
PsiOxygenLine PricePsiOxygen(int psiConsumed, double unitPrice, int computationType);

// A typed amount: taken when above 0 and not below quantity times unit price (both at two decimals; a
// line without a price takes any amount), the unit price then following from it.
struct TypedAmount {
    bool taken = false;
    double amount = 0;     // taken: as typed
    double unitPrice = 0;  // taken: amount / quantity (the earlier price when the line has no quantity)
    double floor = 0;      // refused: quantity times unit price, put back into the cell
};
TypedAmount CheckTypedAmount(double typed, double unitPrice, double quantity);

}  // namespace receivables
