#include "receivables/update/LateChargeRules.h"

#include <cmath>

namespace receivables {

namespace {

// A number as "#####.##" shows it, read back.
double TwoDecimals(double value)
{
    return std::round(value * 100) / 100;
}

}  // namespace

PsiOxygenLine PricePsiOxygen(int psiConsumed, double unitPrice, int computationType)
{
    PsiOxygenLine line;
    line.quantity = psiConsumed > 0 ? QStringLiteral(" ") + QString::number(psiConsumed) : QStringLiteral("1");
    const double quantity = psiConsumed > 0 ? psiConsumed : 1;
    if (computationType == 1) {
        line.amount = quantity * unitPrice;
    } else if (psiConsumed < 1) {
        line.readingDropped = true;
        line.amount = quantity * unitPrice;
    } else if (psiConsumed < 100) {
        line.amount = unitPrice;
    } else {
        line.amount = unitPrice * psiConsumed / 100;
    }
    return line;
}

TypedAmount CheckTypedAmount(double typed, double unitPrice, double quantity)
{
    TypedAmount result;
    const double entered = TwoDecimals(typed);
    const double floor = unitPrice == 0 ? entered : TwoDecimals(unitPrice * quantity);
    if (entered > 0 && entered >= floor) {
        result.taken = true;
        result.amount = typed;
        // A line without a quantity keeps its price rather than dividing by nothing.
        result.unitPrice = quantity > 0 ? typed / quantity : unitPrice;
    } else {
        result.floor = quantity * unitPrice;
    }
    return result;
}

}  // namespace receivables
